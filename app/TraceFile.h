#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "model/GameTrace.h"

// The file a run's trace is written to: opened before the run, closed after
// it, every write and the close checked so that a trace cut short (a full
// disk) is reported instead of passing for a whole one.
class TraceFile {
public:
    TraceFile() = default;
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;
    ~TraceFile();

    // Creates or empties the file; "" or a message. `lineBuffered`: each line
    // reaches the file when it is written (for runs that are followed live).
    std::string Open(const std::string& path, bool lineBuffered);
    // The trace service writing to the open file, or to nowhere before Open.
    const std::shared_ptr<GameTrace>& Trace() const { return trace_; }
    // Flushes and closes; "" or a message naming the file and the first
    // error. Call it once the world that writes the trace is gone.
    std::string Close();

private:
    std::string path_;
    std::FILE* file_ = nullptr;
    std::shared_ptr<GameTrace> trace_ = std::make_shared<GameTrace>();
};
