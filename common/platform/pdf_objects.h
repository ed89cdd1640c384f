#pragma once
// The bytes of a PDF file: numbered objects, deflated streams, the cross-reference table
// and the trailer. Knows nothing of pages or fonts.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace common::platform::pdf {

// A number as PDF text: up to nine digits in all, cut rather than rounded, no exponent.
// Qt's own PDF output writes numbers this way; writing the same text keeps a page's
// positions exactly as a reader computed them before.
void appendNumber(std::string& out, double v);
// The same written at p; returns its end (at most 21 characters).
char* putNumber(char* p, double v);
std::string number(double v);
// An integer count of millionths as the shortest exact PDF number ("-.25" for -250000),
// written at p; returns its end (at most 21 characters).
char* putMillionths(char* p, long long millionths);

// Deflates data at the given zlib level.
std::string deflate(std::string_view data, int level);

// Deflates buffers on worker threads, each with a zlib stream of its own, and hands the
// results back in the order the buffers were given: the same bytes whatever the number of
// threads. With no threads each is deflated when taken.
class DeflateQueue {
public:
    DeflateQueue(int level, int threads);
    ~DeflateQueue();
    DeflateQueue(const DeflateQueue&) = delete;
    DeflateQueue& operator=(const DeflateQueue&) = delete;

    void push(std::string data);
    // The oldest buffer given and not yet taken, deflated; waits for it.
    std::string pop();
    std::size_t size() const { return jobs_.size(); }

    // The workers a document's pages are given: none on a single processor.
    static int defaultThreads();

private:
    struct Job {
        std::string data;
        bool done = false, failed = false;
    };
    class Stream;
    void work();

    int level_;
    std::unique_ptr<Stream> own_;  // for a queue without workers
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<std::unique_ptr<Job>> jobs_;
    std::size_t next_ = 0;  // the first job no worker has started
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

class File {
public:
    File();
    // A new object number; its object is written later with object() or stream().
    int reserve();
    void object(int id, std::string_view body);
    // A stream object: dict holds the entries besides /Length and /Filter.
    void stream(int id, std::string_view dict, std::string_view data, bool deflated);
    // Closes the file with its cross-reference table and trailer; the bytes to write.
    const std::string& finish(int root, int info);

private:
    std::string out_;
    std::vector<std::size_t> offsets_;  // by object number; 0 for object 0
};

// A text string for the document information (title): UTF-16 with a byte-order mark.
std::string textString(const std::u16string& text);

}  // namespace common::platform::pdf
