// Writes PDF numbers, objects and deflated streams, with a worker queue for deflating.
#include "common/platform/pdf_objects.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace common::platform::pdf {

char* putNumber(char* p, double v) {
    // A value that is not finite, or whose size is more than a uint32_t holds (4294967295), is
    // written as a bare 0, so the cast of the whole part below cannot overflow.
    if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<uint32_t>::max()) {
        *p++ = '0';
        return p;
    }
    if (v < 0) {
        *p++ = '-';
        v = -v;
    }
    // The whole part, and the fraction in billionths (both cut, as the subtraction is exact).
    auto whole = static_cast<uint32_t>(v);
    auto billionths = static_cast<uint32_t>((v - whole) * 1000000000);
    // A fraction close enough to one can make the product round up to a full billion; it is
    // carried into the whole part.
    if (billionths == 1000000000) {
        ++whole;
        billionths = 0;
    }
    char* const wholeStart = p;
    p = std::to_chars(p, p + 10, whole).ptr;
    // n counts the whole part's digits, but stays 0 when the whole part is zero, so a number below
    // one keeps all nine fraction digits: 0.5 gives "0.500000000", while 12.5 has n = 2 and gives
    // "12.5000000".
    const int n = whole ? static_cast<int>(p - wholeStart) : 0;
    // Nine digits in all: each digit of the whole part takes one from the fraction, whose
    // digits are all written (trailing zeros too) unless none is left.
    static constexpr uint32_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    // A whole part of nine or ten digits leaves no room for a fraction.
    if (n < 9) {
        uint32_t f = billionths / kPow10[n];
        // If the fraction digits that are kept are all zero, no point is written: 123456.0001 has
        // n = 6, so f = 0 and the result is "123456".
        if (f) {
            *p++ = '.';
            // Digits are filled in from the right, so the leading zeros of f stay: f = 5 with n =
            // 2 writes "0000005".
            for (int i = 9 - n; i > 0; --i) {
                p[i - 1] = static_cast<char>('0' + f % 10);
                f /= 10;
            }
            p += 9 - n;
        }
    }
    return p;
}

void appendNumber(std::string& out, double v) {
    char buf[32];
    out.append(buf, static_cast<std::size_t>(putNumber(buf, v) - buf));
}

std::string number(double v) {
    std::string s;
    appendNumber(s, v);
    return s;
}

char* putMillionths(char* p, long long millionths) {
    unsigned long long v = static_cast<unsigned long long>(millionths);
    if (millionths < 0) {
        *p++ = '-';
        // Negating in unsigned arithmetic gives the magnitude even for the most negative long
        // long, which has no positive counterpart.
        v = 0ULL - v;
    }
    const unsigned long long whole = v / 1000000;
    auto frac = static_cast<uint32_t>(v % 1000000);
    // The whole part is left out only when it is zero and there is a fraction: 0 gives "0", 250000
    // gives ".25", 1500000 gives "1.5".
    if (whole || !frac) p = std::to_chars(p, p + 20, whole).ptr;
    if (frac) {
        // All six digits in pairs, then the trailing zeros taken back.
        static constexpr char kPairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        *p++ = '.';
        // frac 250000 splits into 25, 0 and 0 and writes "250000"; the loop below then cuts it
        // back to ".25". frac 5 gives ".000005". Because frac is nonzero, the loop stops before it
        // reaches the point.
        const uint32_t hi = frac / 10000, mid = frac / 100 % 100, lo = frac % 100;
        p[0] = kPairs[2 * hi];
        p[1] = kPairs[2 * hi + 1];
        p[2] = kPairs[2 * mid];
        p[3] = kPairs[2 * mid + 1];
        p[4] = kPairs[2 * lo];
        p[5] = kPairs[2 * lo + 1];
        p += 6;
        while (p[-1] == '0') --p;
    }
    return p;
}

std::string deflate(std::string_view data, int level) {
    // compressBound is the most compress2 can produce for this input, so one call has room;
    // compress2 then sets size to the bytes it used.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), level) != Z_OK)
        throw std::runtime_error("deflate failed");
    out.resize(size);
    return out;
}

// One zlib stream, reset between buffers rather than made anew for each.
class DeflateQueue::Stream {
public:
    // A page's content is tens of kilobytes: a smaller hash than zlib's default compresses
    // it as well, and each reset clears a quarter of the memory.
    explicit Stream(int level) {
        if (deflateInit2(&z_, level, Z_DEFLATED, 15, 6, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("deflate failed");
    }
    ~Stream() { deflateEnd(&z_); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    std::string run(std::string_view data) {
        // Each buffer becomes a complete zlib stream. The reset clears the state left by the last
        // Z_FINISH but keeps the stream's memory.
        deflateReset(&z_);
        // The room deflate may need is kept from buffer to buffer; the result is copied out.
        const uLong bound = deflateBound(&z_, static_cast<uLong>(data.size()));
        if (room_.size() < bound) room_.resize(bound);
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        z_.avail_in = static_cast<uInt>(data.size());
        z_.next_out = reinterpret_cast<Bytef*>(room_.data());
        z_.avail_out = static_cast<uInt>(bound);
        // avail_out is the whole deflateBound, so a single Z_FINISH call has room for all the
        // output; any result other than Z_STREAM_END counts as a failure.
        if (::deflate(&z_, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate failed");
        return std::string(room_.data(), z_.total_out);
    }

private:
    z_stream z_{};
    std::string room_;
};

DeflateQueue::DeflateQueue(int level, int threads) : level_(level) {
    // With no workers, the queue keeps one stream of its own and pop() deflates on the caller's
    // thread.
    if (threads <= 0) own_ = std::make_unique<Stream>(level);
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

DeflateQueue::~DeflateQueue() {
    {
        std::lock_guard lock(mutex_);
        // The flag is set under the lock so a waiting worker cannot miss it. Each worker returns
        // at its next wait and leaves unstarted jobs behind; join keeps the members in place until
        // every worker has returned.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

int DeflateQueue::defaultThreads() {
    const unsigned n = std::thread::hardware_concurrency();
    // hardware_concurrency gives 0 when the count is unknown. That case and a single processor
    // both give no workers; otherwise the result is one fewer than the processors, at most three:
    // 2 gives 1, 8 gives 3.
    return n <= 1 ? 0 : static_cast<int>(std::min(n - 1, 3u));
}

void DeflateQueue::push(std::string data) {
    // The job lives on the heap, so the reference a worker holds while deflating outside the lock
    // is unaffected by pushes and pops on the deque.
    auto job = std::make_unique<Job>();
    job->data = std::move(data);
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::string DeflateQueue::pop() {
    std::unique_ptr<Job> job;
    {
        std::unique_lock lock(mutex_);
        if (jobs_.empty()) throw std::logic_error("nothing to deflate");
        // Without workers, the job is only taken here; it is deflated at the end, after the lock
        // is released.
        if (workers_.empty()) {
            job = std::move(jobs_.front());
            jobs_.pop_front();
        } else {
            // Workers start jobs in queue order, but a later job may finish first; waiting on the
            // front keeps the results in push order.
            finished_.wait(lock, [&] { return jobs_.front()->done; });
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Removing the front shifts every index in jobs_ down by one. The front was done, so
            // next_ was at least one.
            --next_;
            if (job->failed) throw std::runtime_error("deflate failed");
            return std::move(job->data);
        }
    }
    return own_->run(job->data);
}

void DeflateQueue::work() {
    // A failure is handed to whoever takes the buffer, as deflate() would throw it there.
    std::unique_ptr<Stream> stream;
    // A worker that cannot make its stream still claims jobs and marks each one failed, so pop()
    // throws instead of waiting forever.
    try {
        stream = std::make_unique<Stream>(level_);
    } catch (const std::exception&) {
    }
    std::unique_lock lock(mutex_);
    for (;;) {
        // Advancing next_ under the lock gives each job to exactly one worker.
        wake_.wait(lock, [&] { return stopping_ || next_ < jobs_.size(); });
        if (stopping_) return;
        Job& job = *jobs_[next_++];
        lock.unlock();
        std::string out;
        bool failed = !stream;
        if (stream) {
            try {
                out = stream->run(job.data);
            } catch (const std::exception&) {
                failed = true;
            }
        }
        lock.lock();
        job.data = std::move(out);
        job.failed = failed;
        job.done = true;
        finished_.notify_all();
    }
}

// Offsets are indexed by object number; entry 0 is a placeholder for the free entry the table
// begins with.
File::File() : offsets_(1, 0) {
    // The second line's high bytes tell transfer programs that the file is binary.
    out_ = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
}

int File::reserve() {
    // Object numbers start at 1 and grow by one. A slot holds 0 until object() or stream() writes
    // it.
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size() - 1);
}

void File::object(int id, std::string_view body) {
    offsets_[static_cast<std::size_t>(id)] = out_.size();
    out_ += std::to_string(id);
    out_ += " 0 obj\n";
    out_ += body;
    out_ += "\nendobj\n";
}

void File::stream(int id, std::string_view dict, std::string_view data, bool deflated) {
    offsets_[static_cast<std::size_t>(id)] = out_.size();
    out_ += std::to_string(id);
    out_ += " 0 obj\n<<";
    out_ += dict;
    // dict is written straight after "<<", so its entries bring their own "/". /Length is the size
    // of data as given.
    out_ += "/Length ";
    out_ += std::to_string(data.size());
    if (deflated) out_ += "/Filter/FlateDecode";
    out_ += ">>\nstream\n";
    out_ += data;
    out_ += "\nendstream\nendobj\n";
}

const std::string& File::finish(int root, int info) {
    const std::size_t xref = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size()) + "\n0000000000 65535 f \n";
    char line[24];
    for (std::size_t i = 1; i < offsets_.size(); ++i) {
        // Each entry is exactly 20 bytes: a ten-digit offset, a five-digit generation, "n" and a
        // space-newline ending. The 24-byte line holds this plus its terminator.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offsets_[i]);
        out_ += line;
    }
    // /Size counts object 0 as well; startxref gives the table's offset recorded before it was
    // written.
    out_ += "trailer\n<</Size " + std::to_string(offsets_.size()) + "/Root " + std::to_string(root) +
            " 0 R/Info " + std::to_string(info) + " 0 R>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out_;
}

std::string textString(const std::u16string& text) {
    std::string out = "<FEFF";
    char hex[8];
    for (char16_t c : text) {
        // Each UTF-16 unit becomes four uppercase hex digits after the FEFF mark, and a surrogate
        // pair stays two units: u"A" gives "<FEFF0041>".
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c));
        out += hex;
    }
    return out + ">";
}

}  // namespace common::platform::pdf
