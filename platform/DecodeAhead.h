#pragma once
// A thread of its own that decodes a list of files in order, ahead of the moment each is asked
// for: the pictures and the sound effects are decoded this way during the splash pictures, and
// the main thread only takes the results. A file asked for before the thread reached it is not
// decoded twice: the asker decodes it itself and the thread skips it.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

template <typename Result> class DecodeAhead {
  public:
    using Decode = std::function<bool(const std::string& path, Result& out)>;
    using Bytes = std::function<std::size_t(const Result& result)>;
    using Release = std::function<void(Result& result)>;

    enum class Taken {
        NotAhead, // not queued, or not reached: the asker decodes it
        Failed,   // the thread could not decode it
        Decoded,
    };

    // release frees what a result holds when it is dropped without being taken.
    explicit DecodeAhead(Release release = nullptr) : release_(std::move(release)) {}
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;
    ~DecodeAhead() { Stop(); }

    // Queues paths behind those already queued and starts the thread when it is not running.
    // With bytes given, the thread waits while the results not taken yet hold maxBytes or more
    // (it always holds at least one).
    void Add(const std::vector<std::string>& paths, Decode decode, Bytes bytes = nullptr,
             std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& path : paths)
            entries_.push_back(Entry{path, Stage::Waiting, false, Result()});
        decode_ = std::move(decode);
        bytes_ = std::move(bytes);
        maxBytes_ = maxBytes;
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        changed_.notify_all();
    }

    // True when the result for path is there, or when nothing is going to make it.
    bool Ready(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        const Entry* entry = Find(path);
        if (!entry || entry->stage == Stage::Ready) return true;
        return entry->stage == Stage::Waiting && !thread_.joinable();
    }

    // The result for path, waiting while it is being decoded.
    Taken Take(const std::string& path, Result& out) {
        std::unique_lock<std::mutex> lock(mutex_);
        Entry* entry = Find(path);
        if (!entry) return Taken::NotAhead;
        if (entry->stage == Stage::Waiting) {
            entry->stage = Stage::Taken; // decoded by the asker instead
            return Taken::NotAhead;
        }
        changed_.wait(lock, [entry] { return entry->stage == Stage::Ready; });
        if (bytes_) held_ -= bytes_(entry->result);
        out = std::move(entry->result);
        entry->result = Result();
        entry->stage = Stage::Taken;
        changed_.notify_all();
        return entry->ok ? Taken::Decoded : Taken::Failed;
    }

    // Stops the thread (after the file it is decoding) and drops everything queued.
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
        std::lock_guard<std::mutex> lock(mutex_);
        if (release_)
            for (Entry& entry : entries_)
                if (entry.stage == Stage::Ready) release_(entry.result);
        entries_.clear();
        next_ = 0;
        held_ = 0;
        stopping_ = false;
    }

  private:
    enum class Stage { Waiting, Decoding, Ready, Taken };
    struct Entry {
        std::string path;
        Stage stage;
        bool ok;
        Result result;
    };

    // The first entry for path not taken yet, or null.
    Entry* Find(const std::string& path) {
        for (Entry& entry : entries_)
            if (entry.stage != Stage::Taken && entry.path == path) return &entry;
        return nullptr;
    }

    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] {
                return stopping_ || (next_ < entries_.size() && (held_ < maxBytes_ || held_ == 0));
            });
            if (stopping_) return;
            Entry& entry = entries_[next_++];
            if (entry.stage != Stage::Waiting) continue; // taken by the asker already
            entry.stage = Stage::Decoding;
            const std::string path = entry.path;
            const Decode decode = decode_;
            lock.unlock();
            Result result;
            const bool ok = decode(path, result);
            lock.lock();
            entry.ok = ok;
            entry.result = std::move(result);
            entry.stage = Stage::Ready;
            if (bytes_) held_ += bytes_(entry.result);
            changed_.notify_all();
        }
    }

    Release release_;
    Decode decode_;
    Bytes bytes_;
    std::size_t maxBytes_ = std::numeric_limits<std::size_t>::max();
    std::size_t held_ = 0; // bytes of ready results not taken yet
    std::size_t next_ = 0; // the first entry the thread has not looked at
    bool stopping_ = false;
    std::deque<Entry> entries_; // a deque: entries stay in place while more are queued
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
};

} // namespace platform
