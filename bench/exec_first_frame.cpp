// Exec to first frame, headless: the built binary is spawned with
// `--headless --seconds 0.017` (one frame of 1/60 s) and timed from the spawn
// until it has exited. The binary marks no moment inside the run, so the figure
// is exec, start-up, the first frame and the exit together: an upper bound on
// exec to first frame. BM_ExecWithoutFrames runs `--seconds 0` (start-up and exit
// alone), so the difference is the first frame itself. "Fresh" runs get an empty
// data folder (a first start: consent, new save files); "Returning" runs reuse
// one. Goal: the first frame within 100 ms of exec.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the binary with `args`, output dropped; the exit status, or -1.
int Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string binary = TWINFOLD_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path DataDir(const char* kind) {
    static int n = 0;
    return fs::temp_directory_path() /
           ("tf-exec-" + std::to_string(::getpid()) + "-" + kind + std::to_string(++n));
}

void Exec(benchmark::State& state, const char* seconds, bool fresh) {
    const fs::path shared = DataDir("returning");
    fs::create_directories(shared);
    if (!fresh && Spawn({"--headless", "--seconds", seconds, "--data-dir", shared.string()}) != 0) {
        state.SkipWithError("the binary failed");
        return;
    }
    for (auto _ : state) {
        const fs::path dir = fresh ? DataDir("fresh") : shared;
        fs::create_directories(dir);
        const auto t0 = std::chrono::steady_clock::now();
        const int code =
            Spawn({"--headless", "--seconds", seconds, "--seed", "1", "--data-dir", dir.string()});
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        if (fresh)
            fs::remove_all(dir);
        if (code != 0) {
            state.SkipWithError("the binary failed");
            break;
        }
    }
    fs::remove_all(shared);
}

void BM_ExecToFirstFrameFresh(benchmark::State& state) {
    Exec(state, "0.017", true);
}
void BM_ExecToFirstFrameReturning(benchmark::State& state) {
    Exec(state, "0.017", false);
}
void BM_ExecWithoutFramesFresh(benchmark::State& state) {
    Exec(state, "0", true);
}
BENCHMARK(BM_ExecToFirstFrameFresh)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecToFirstFrameReturning)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecWithoutFramesFresh)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
