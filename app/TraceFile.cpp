/*
 * Opens a file for a GameTrace to write to, and on closing reports the first error met in writing,
 * flushing or closing.
 */
#include "TraceFile.h"

#include <cerrno>
#include <cstring>

#include "model/GameTrace.h"

TraceFile::~TraceFile() {
    if (file_) std::fclose(file_);
}

std::string TraceFile::Open(const std::string& path, bool lineBuffered) {
    path_ = path;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return "Cannot write the trace file " + path + ": " + std::strerror(errno);
    // setvbuf must come before the first write to the stream.
    if (lineBuffered) std::setvbuf(file_, nullptr, _IOLBF, 0);
    trace_ = std::make_shared<GameTrace>(file_);
    return "";
}

std::string TraceFile::Close() {
    if (!file_) return "";
    int error = trace_->WriteError();
    if (std::fflush(file_) != 0 && error == 0) error = errno;
    if (std::fclose(file_) != 0 && error == 0) error = errno;
    // Cleared even when fclose failed, so the destructor can't close the stream twice.
    file_ = nullptr;
    if (error == 0) return "";
    return "Cannot write the trace file " + path_ + ": " + std::strerror(error) + " (the trace is incomplete)";
}
