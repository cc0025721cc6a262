/*
 * Renders queued clips ahead of their use, in one of two builds. With threads, Run sleeps until
 * the queue has a clip and mutex_ guards the queue; without them, Pump takes one clip per call on
 * the caller's thread. In both, clips requested before Start wait in the queue.
 */
#include "platform/audio/ClipRenderWorker.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#endif

#include "platform/audio/AudioClip.h"

namespace audio {

#if DOMINOES_CLIP_THREAD

ClipRenderWorker::~ClipRenderWorker() {
    if (!thread_.joinable()) return;
    // Also wakes a thread asleep on an empty queue, which would otherwise keep join waiting
    // forever.
    thread_.request_stop();
    thread_.join();
}

void ClipRenderWorker::Request(AudioClip& clip) {
    if (clip.Rendered()) return;
    std::lock_guard lock(mutex_);
    // A clip being rendered has already left the queue and can be queued again; its second Pcm
    // just returns the finished samples.
    if (std::find(queue_.begin(), queue_.end(), &clip) != queue_.end()) return;
    queue_.push_back(&clip);
    wake_.notify_one();
}

void ClipRenderWorker::Start() {
    if (thread_.joinable()) return;
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

void ClipRenderWorker::Run(std::stop_token stop) {
#if defined(__linux__)
    // On Linux a thread has its own nice value (0 names the caller): on a
    // machine with few cores the frames go first.
    setpriority(PRIO_PROCESS, 0, 10);
#endif
    for (;;) {
        AudioClip* clip = nullptr;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
            clip = queue_.front();
            queue_.pop_front();
        }
        // Rendered with the mutex released, so Request does not wait for a render in progress.
        clip->Pcm();
    }
}

void ClipRenderWorker::Pump() {}

#else

ClipRenderWorker::~ClipRenderWorker() = default;

void ClipRenderWorker::Request(AudioClip& clip) {
    if (clip.Rendered() || std::find(queue_.begin(), queue_.end(), &clip) != queue_.end()) return;
    queue_.push_back(&clip);
}

void ClipRenderWorker::Start() { started_ = true; }

void ClipRenderWorker::Pump() {
    if (!started_ || queue_.empty()) return;
    AudioClip* clip = queue_.front();
    queue_.pop_front();
    clip->Pcm();
}

#endif

}  // namespace audio
