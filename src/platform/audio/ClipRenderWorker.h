#pragma once

#include <deque>

// The WebAssembly build has no threads: there the clips are rendered by Pump,
// one per frame.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define DOMINOES_CLIP_THREAD 0
#else
#define DOMINOES_CLIP_THREAD 1
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#endif

namespace audio {

class AudioClip;

// Renders clips on a thread of its own, one at a time in the order asked, so
// that rendering a music loop (tens of milliseconds) never holds a frame.
// The thread runs below the frames' priority and only once Start was called:
// the window starts it after its first frame is shown.
class ClipRenderWorker {
public:
    ClipRenderWorker() = default;
    // Waits for the clip in hand; the clips still queued stay unrendered.
    ~ClipRenderWorker();
    ClipRenderWorker(const ClipRenderWorker&) = delete;
    ClipRenderWorker& operator=(const ClipRenderWorker&) = delete;

    // Queues the clip unless it is rendered or queued already. The clip must
    // outlive the worker.
    void Request(AudioClip& clip);
    // Lets the thread run; later calls do nothing.
    void Start();
    // Once a frame: without threads, renders the next queued clip once
    // started; with the thread, nothing.
    void Pump();

private:
    std::deque<AudioClip*> queue_;
#if DOMINOES_CLIP_THREAD
    void Run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread thread_;
#else
    bool started_ = false;
#endif
};

}  // namespace audio
