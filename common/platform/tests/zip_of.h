#pragma once
// An archive made in memory from named parts: the workbooks that tests and benchmarks write.

#include <zip.h>

#include <map>
#include <string>

namespace common::platform::testing {

// `stored` keeps the parts uncompressed (the fuzzer then reaches the XML), else deflated.
inline std::string zipOf(const std::map<std::string, std::string>& parts, bool stored) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_source_keep(src);
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &err);
    for (const auto& [name, data] : parts) {
        zip_int64_t idx = zip_file_add(za, name.c_str(), zip_source_buffer(za, data.data(), data.size(), 0), 0);
        if (stored) zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_STORE, 0);
    }
    zip_close(za);
    std::string out;
    zip_stat_t st;
    zip_stat_init(&st);
    zip_source_open(src);
    zip_source_stat(src, &st);
    out.resize(size_t(st.size));
    zip_source_read(src, out.data(), out.size());
    zip_source_close(src);
    zip_source_free(src);
    zip_error_fini(&err);
    return out;
}

}  // namespace common::platform::testing
