// Runs of one component in a folder that keeps no locks (the fault shim's
// WELD_FAULT_NOLOCKS: every flock fails with ENOLCK, as on some network
// folders), stopped or killed at their counted steps (the shim's "step":
// each write, creating open, removal, rename and link in the project
// folder) and let go in a fixed order. Whatever the schedule: a run that
// ends done leaves its whole new pair beside it at that moment; a run
// that meets another's hold gives up changing nothing (no list that says
// why over a whole list of the same input); a live run's files are left to
// it; and once the runs have ended nothing of them is left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/testutil.h"
#include "support/xvfb.h"
#include "weldapp/batch_desktop.h"

namespace test_output_pair_schedules {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The component C001 of two files, the flat bar (File-Id 1) and the
// rectangular tube (File-Id 2), whose lists share the plot file of their
// position; an older pair of each in place, so that a list replaced or
// removed shows.
const char* const kList[] = {"C001_01.OLI", "C001_02.OLI"};
const char kPlot[] = "C0010001.SPF";
const std::string kOld = "old\n";
const Names kFiles{"C0010001.SPF", "C001_01.INP", "C001_01.OLI", "C001_01.TXT",
                   "C001_02.INP", "C001_02.OLI", "C001_02.TXT"};

void Lay_Out(Desktop& d) {
    d.Add("flat_bar", "C001");
    for (const char* ext : {"_01.INP", "_01.TXT"})
        fs::copy_file(kExamples + "rhs_160x80/B001" + ext, d.project + "/C001_02" + std::string(ext).substr(3));
    for (const std::string name : {kList[0], kList[1], kPlot}) testutil::Write_File(d.project + "/" + name, kOld);
}

// What a lone run of each file leaves: its list and the plot file.
struct Lone {
    std::string list[2], plot[2];
    int steps = 0;  // the counted steps of a lone run of file 1
};
const Lone& Lone_Runs() {
    static const Lone lone = [] {
        Lone l;
        Desktop d;
        Lay_Out(d);
        for (int f : {1, 0}) {
            const std::string log = d.dir.file("steps");
            EXPECT_EQ(d.Run("C001 0 " + std::to_string(f + 1) + " 1 -refresh", true,
                            "LD_PRELOAD='" WELD_FAULT_SHIM "' WELD_FAULT_NOLOCKS=1 WELD_FAULT_OP=step "
                            "WELD_FAULT_MATCH=/project/ WELD_FAULT_AT=100000 WELD_FAULT_LOG='" + log + "'"),
                      1)
                << d.err;
            l.list[f] = d.File(kList[f]);
            l.plot[f] = d.File(kPlot);
            const std::string steps = testutil::Read_File(log);
            l.steps = static_cast<int>(std::count(steps.begin(), steps.end(), '\n'));
            fs::remove(log);
        }
        EXPECT_NE(l.plot[0], l.plot[1]);
        return l;
    }();
    return lone;
}

// A run of file `file` (0 or 1) started beside the test under the shim in
// a folder without locks, with the shim's further entries; a run that
// meets another's hold waits `wait` seconds for it.
struct Run {
    const Desktop& d;
    int file;
    std::string name;
    pid_t pid = -1;
    Run(const Desktop& desk, int f, const std::string& n, const std::vector<std::string>& shim, int wait = 0)
        : d(desk), file(f), name(n) {
        std::vector<std::string> env{"DATA=" + d.dir.file("data"), "DRAM=" + d.dir.file("dram"),
                                     "TEMP=" + d.dir.file("temp"), "EXEC=" + d.dir.file("exec"),
                                     "LD_PRELOAD=" WELD_FAULT_SHIM, "WELD_FAULT_NOLOCKS=1",
                                     "VEK_LOCK_WAIT=" + std::to_string(wait)};
        env.insert(env.end(), shim.begin(), shim.end());
        pid = testutil::Spawn({kProgram, "C001", "0", std::to_string(file + 1), "1", "-refresh"}, env,
                              d.dir.file("out" + name + ".txt"), d.dir.file("err" + name + ".txt"), d.project);
        EXPECT_GT(pid, 0);
    }
    ~Run() {
        if (pid > 0 && kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    // Lets it go on (when stopped) until it stops again or ends: -1 when it
    // stopped, else its exit code (128 + the signal's for a kill).
    int Next() {
        if (pid <= 0) return -2;
        kill(pid, SIGCONT);
        int status = 0;
        if (!testutil::Wait_While_Working([&] { return waitpid(pid, &status, WNOHANG | WUNTRACED) == pid; })) {
            ADD_FAILURE() << name << " hangs";
            return -2;
        }
        if (WIFSTOPPED(status)) return -1;
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::string Err() const { return testutil::Read_File(d.dir.file("err" + name + ".txt")); }
};

// The shim's entries that stop (or kill) a run at the at-th call of op on
// a path of the project folder that holds `match`.
std::vector<std::string> At(const std::string& op, const std::string& match, int at, const char* action = "stop") {
    return {"WELD_FAULT_OP=" + op, "WELD_FAULT_MATCH=/project/" + match, "WELD_FAULT_AT=" + std::to_string(at),
            std::string("WELD_FAULT_ACTION=") + action};
}

// What must hold when run r has ended with `code`: done (1), its whole
// new pair stands; given up (2), only because another held the folder,
// and the lists are old or whole ones (no list that says why).
void Expect_Ended(const Desktop& d, const Run& r, int code, const std::string& what) {
    const Lone& lone = Lone_Runs();
    if (code == 1) {
        EXPECT_TRUE(d.File(kList[r.file]) == lone.list[r.file]) << what << ": " << r.name << " done, its list not";
        EXPECT_TRUE(d.File(kPlot) == lone.plot[r.file]) << what << ": " << r.name << " done, its plot file not";
        EXPECT_EQ(r.Err(), "") << what << ": " << r.name;
        return;
    }
    EXPECT_EQ(code, 2) << what << ": " << r.name << "\n" << r.Err();
    EXPECT_NE(r.Err().find("not written: another run holds its folder"), std::string::npos)
        << what << ": " << r.name << "\n" << r.Err();
    for (int f : {0, 1})
        EXPECT_TRUE(d.File(kList[f]) == kOld || d.File(kList[f]) == lone.list[f]) << what << ": " << kList[f];
}

// What the folder holds beyond the component's files.
Names Left_Over(const Desktop& d) {
    Names left;
    for (const std::string& name : d.Files())
        if (std::find(kFiles.begin(), kFiles.end(), name) == kFiles.end()) left.push_back(name);
    return left;
}

// Two runs, of file 1 and of `other`: the first stopped (or killed) at its
// step-th step, the second run through meanwhile, then the first let go.
// Nothing of either may be left; a cut-off run's pair is completed or
// taken away by the next run of its file.
void Two_Runs(int step, int other, const char* action, int* tried) {
    const std::string what = std::string(action) + " at step " + std::to_string(step) + ", then file " +
                             std::to_string(other + 1);
    Desktop d;
    Lay_Out(d);
    Run first(d, 0, "first", At("step", "", step, action));
    const int stopped = first.Next();
    Run second(d, other, "second", {});
    const int code = second.Next();
    Expect_Ended(d, second, code, what);
    if (stopped == -1) {
        Expect_Ended(d, first, first.Next(), what);
    } else if (stopped != 1) {  // (1: a run of fewer steps, done before)
        EXPECT_EQ(stopped, std::string(action) == "kill" ? 128 + SIGKILL : 1) << what;
        EXPECT_EQ(code, 1) << what << ": nothing holds the folder of a killed run\n" << second.Err();
        // The killed file's next run completes or takes away what is left.
        Run again(d, 0, "again", {});
        Expect_Ended(d, again, again.Next(), what);
    }
    EXPECT_EQ(Left_Over(d), Names{}) << what;
    ++*tried;
}

}  // namespace

// Every step of a run of file 1, stopped there while a run of the same file
// or of file 2 of the component runs through, or killed there before it.
TEST(OutputPairSchedules, TwoRunsStoppedOrKilledAtEveryStep) {
    const Lone& lone = Lone_Runs();
    ASSERT_GT(lone.steps, 20);
    int tried = 0;
    for (int step = 1; step <= lone.steps; ++step) {
        Two_Runs(step, step % 2, "stop", &tried);
        Two_Runs(step, (step + 1) % 2, "kill", &tried);
    }
    EXPECT_EQ(tried, 2 * lone.steps);
    RecordProperty("schedules", tried);
}

}  // namespace test_output_pair_schedules
