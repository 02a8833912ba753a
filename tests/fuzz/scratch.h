// The scratch folder of a fuzz target, made at the first call and removed
// with the files left in it when the fuzzer ends normally (each job of a
// -fork run has a folder of its own), and the writing of its files.

#ifndef TESTS_FUZZ_SCRATCH_H
#define TESTS_FUZZ_SCRATCH_H

#include <dirent.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace scratch {

inline std::string &path() {
    static std::string dir;
    return dir;
}

inline void remove_all() {
    const std::string &dir = path();
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (e->d_name[0] != '.') std::remove((dir + "/" + e->d_name).c_str());
        closedir(d);
    }
    rmdir(dir.c_str());
}

}  // namespace scratch

// The folder's absolute path.
inline const std::string &scratch_dir() {
    std::string &dir = scratch::path();
    if (dir.empty()) {
        char tmpl[] = "/tmp/tn-fuzz-XXXXXX";
        if (!mkdtemp(tmpl)) std::abort();
        dir = tmpl;
        std::atexit(scratch::remove_all);
    }
    return dir;
}

// Writes the bytes to the file, which the fuzzer cannot do without.
inline void write_file(const char *name, const uint8_t *data, size_t size) {
    std::FILE *f = std::fopen(name, "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    if (std::fclose(f) != 0) std::abort();
}

#endif
