// SPDX-License-Identifier: MIT
// FindFilesJob over a tree of 2,000 folders and 100,000 files (one in ten an MP3, some folders
// hidden), against `find DIR -iname '*.mp3'` as a whole process and a bare readdir + d_type
// walk, all on a warm cache.
#include "BenchRatio.h"
#include "FindFilesJob.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kTop = 40;
constexpr int kPerTop = 49; // 40 + 40 * 49 = 2,000 folders besides the root
constexpr int kFolders = kTop + kTop * kPerTop;
constexpr int kFiles = 100000;

struct Tree
{
    QTemporaryDir dir;
    std::string root;
    size_t songs = 0;
    Tree()
    {
        root = dir.path().toStdString();
        std::vector<std::string> folders;
        for (int t = 0; t < kTop; ++t) {
            const std::string top = root + (t % 10 == 0 ? "/.top" : "/top") + std::to_string(t);
            ::mkdir(top.c_str(), 0755);
            folders.push_back(top);
            for (int s = 0; s < kPerTop; ++s) {
                const std::string sub = top + "/Album " + std::to_string(s);
                ::mkdir(sub.c_str(), 0755);
                folders.push_back(sub);
            }
        }
        for (int i = 0; i < kFiles; ++i) {
            const std::string &folder = folders[size_t(i) % folders.size()];
            const bool song = i % 10 == 0;
            const std::string name = folder + "/track " + std::to_string(i)
                + (song ? (i % 20 == 0 ? ".MP3" : ".mp3") : (i % 3 ? ".jpg" : ".txt"));
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd >= 0)
                ::close(fd);
            songs += song;
        }
    }
};

Tree &tree()
{
    static Tree t;
    return t;
}

void readdirWalk(int fd, const std::string &path, std::vector<std::string> &out)
{
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    while (const dirent *e = ::readdir(dir)) {
        const char *n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        if (e->d_type == DT_DIR) {
            const int sub = ::openat(fd, n, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (sub >= 0)
                readdirWalk(sub, path + '/' + n, out);
        } else if (e->d_type == DT_REG) {
            const size_t l = std::strlen(n);
            if (l >= 4 && strcasecmp(n + l - 4, ".mp3") == 0)
                out.push_back(path + '/' + n);
        }
    }
    ::closedir(dir);
}

void BM_FindFilesJob(benchmark::State &state)
{
    Tree &t = tree();
    size_t found = 0;
    for (auto _ : state) {
        FindFilesJob job({QString::fromStdString(t.root)});
        job.onJobFinished = [&](const QList<Musica> &songs) { found = size_t(songs.size()); };
        job.Start();
        while (!job.IsDone())
            QThread::yieldCurrentThread();
        job.Update();
    }
    if (found != t.songs)
        state.SkipWithError("FindFilesJob found a different number of songs");
    state.counters["songs"] = double(found);
}

void BM_FindProcess(benchmark::State &state)
{
    Tree &t = tree();
    const std::string command = "find '" + t.root + "' -iname '*.mp3'";
    size_t found = 0;
    for (auto _ : state) {
        FILE *p = ::popen(command.c_str(), "r");
        char line[4096];
        found = 0;
        while (std::fgets(line, sizeof line, p))
            ++found;
        ::pclose(p);
    }
    if (found != t.songs)
        state.SkipWithError("find found a different number of songs");
    state.counters["songs"] = double(found);
}

void BM_ReaddirWalk(benchmark::State &state)
{
    Tree &t = tree();
    size_t found = 0;
    for (auto _ : state) {
        std::vector<std::string> out;
        readdirWalk(::open(t.root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), t.root, out);
        found = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["songs"] = double(found);
}

} // namespace

BENCHMARK(BM_FindFilesJob)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReaddirWalk)->Unit(benchmark::kMillisecond)->UseRealTime();
// Timed on the wall clock (find runs in another process), so the runs carry "/real_time".
static const bool ratios = [] {
    BenchRatio::pair("BM_FindFilesJob/real_time", "BM_FindProcess/real_time");
    BenchRatio::pair("BM_FindFilesJob/real_time", "BM_ReaddirWalk/real_time");
    return true;
}();
static_assert(kFolders == 2000);
