// Runs of one component in a folder that keeps no locks (the fault shim's
// WELD_FAULT_NOLOCKS: every flock fails with ENOLCK, as on some network
// folders), stopped or killed at their counted steps (the shim's "step":
// each write, creating open, removal, rename and link in the project
// folder) and let go in a fixed order. Whatever the schedule: a run that
// ends done leaves its whole new pair beside it at that moment; a run
// that meets another's hold gives up changing nothing (no list that says
// why over a whole list of the same input); a live run's files are left to
// it; and once the runs have ended nothing of them is left. Three runs: one
// killed at a counted step (its record and temporaries left as a cut-off
// run's), one stopped at another (its sweep read the folder, or its list
// half written), a third run through meanwhile, then the stopped one let
// go.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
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

// The component C001 as above, but file 1 the HE 280 A of the example
// writer with 30 load combinations at the detailed extent: a list of some
// 2.6 MB, which a run writes in several pieces (its buffer holds 1 MiB).
void Lay_Out_Many(Desktop& d) {
    Lay_Out(d);
    const std::string cmd = "DATA='" + d.dir.file("data") + "' '" + WELD_BINARY_DIR + "/bin/make_input' he280a 30 '" +
                            d.project + "/C001_01.INP' 2 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}

// What a lone run of each file leaves: its list and the plot file.
struct Lone {
    std::string list[2], plot[2];
    int steps = 0;  // the counted steps of a lone run of file 1
};
Lone Lone_Of(void (*lay_out)(Desktop&)) {
    Lone l;
    Desktop d;
    lay_out(d);
    for (int f : {1, 0}) {
        const std::string log = d.dir.file("steps");
        EXPECT_EQ(d.Run("C001 0 " + std::to_string(f + 1) + " 1 -refresh", true,
                        "LD_PRELOAD='" WELD_FAULT_SHIM "' WELD_FAULT_NOLOCKS=1 WELD_FAULT_OP=step "
                        "WELD_FAULT_MATCH=/project/ WELD_FAULT_AT=100000 WELD_FAULT_LOG='" + log + "'"),
                  1)
            << d.err;
        l.list[f] = d.File(kList[f]);
        l.plot[f] = d.File(kPlot);
        // The log's lines of the steps ("step N KIND PATH"), not those of
        // the syncs and renames made.
        const std::string steps = "\n" + testutil::Read_File(log);
        l.steps = 0;
        for (size_t at = steps.find("\nstep "); at != std::string::npos; at = steps.find("\nstep ", at + 1)) ++l.steps;
        fs::remove(log);
    }
    EXPECT_NE(l.plot[0], l.plot[1]);
    return l;
}
const Lone& Lone_Runs() {
    static const Lone lone = Lone_Of(Lay_Out);
    return lone;
}

// A run of file `file` (0 or 1) started beside the test under the shim in
// a folder without locks, with the shim's further entries; a run that
// meets another's hold waits `wait` seconds for it.
struct Runner {
    const Desktop& d;
    int file;
    std::string name;
    const Lone& lone;  // what its lone run leaves
    pid_t pid = -1;
    Runner(const Desktop& desk, int f, const std::string& n, const std::vector<std::string>& shim, int wait = 0,
           const Lone& alone = Lone_Runs())
        : d(desk), file(f), name(n), lone(alone) {
        std::vector<std::string> env{"DATA=" + d.dir.file("data"), "DRAM=" + d.dir.file("dram"),
                                     "TEMP=" + d.dir.file("temp"), "EXEC=" + d.dir.file("exec"),
                                     "LD_PRELOAD=" WELD_FAULT_SHIM, "WELD_FAULT_NOLOCKS=1",
                                     "VEK_LOCK_WAIT=" + std::to_string(wait), "WELD_FAULT_LOG=" + Log()};
        env.insert(env.end(), shim.begin(), shim.end());
        pid = testutil::Spawn({kProgram, "C001", "0", std::to_string(file + 1), "1", "-refresh"}, env,
                              d.dir.file("out" + name + ".txt"), d.dir.file("err" + name + ".txt"), d.project);
        EXPECT_GT(pid, 0);
    }
    ~Runner() {
        if (pid > 0 && kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
    }
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;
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
    std::string Log() const { return d.dir.file("log" + name + ".txt"); }
    // Whether it had put its plot file in place (renamed a temporary of
    // its own to the plot file's name) when it was last stopped.
    bool Plot_In_Place_At_Stop() const {
        const std::string log = testutil::Read_File(Log());
        const size_t stop = log.rfind("stopped before ");
        const std::string before = "\n" + log.substr(0, stop == std::string::npos ? 0 : stop);
        for (size_t at = before.find("\nrename "); at != std::string::npos; at = before.find("\nrename ", at + 1)) {
            const size_t end = before.find('\n', at + 1);
            const std::string line = before.substr(at + 1, end - at - 1);
            if (line.ends_with(std::string(" ") + kPlot) || line.ends_with(std::string("/") + kPlot)) return true;
        }
        return false;
    }
};

// The shim's entries that stop (or kill) a run at the at-th call of op on
// a path of the project folder that holds `match`.
std::vector<std::string> At(const std::string& op, const std::string& match, int at, const char* action = "stop") {
    return {"WELD_FAULT_OP=" + op, "WELD_FAULT_MATCH=/project/" + match, "WELD_FAULT_AT=" + std::to_string(at),
            std::string("WELD_FAULT_ACTION=") + action};
}

// What a run that completed a cut-off run's pair says; a run says nothing
// else when it ends done.
const std::string kCompleted =
    "C001_01.OLI: the print list and plot file of a run that was cut off were put in place\n";

// What must hold when run r has ended with `code`: done (1), its whole
// new pair stands (the plot file, shared by the component's files, may be
// of a run of the other file that ran through after r had put its own in
// place: `shared`); given up (2), only because another held the folder,
// and the lists are old or whole ones (no list that says why).
void Expect_Ended(const Desktop& d, const Runner& r, int code, const std::string& what, bool shared = false) {
    const Lone& lone = r.lone;
    if (code == 1) {
        EXPECT_TRUE(d.File(kList[r.file]) == lone.list[r.file]) << what << ": " << r.name << " done, its list not";
        const std::string plot = d.File(kPlot);
        EXPECT_TRUE(plot == lone.plot[r.file] || (shared && plot == lone.plot[1 - r.file]))
            << what << ": " << r.name << " done, its plot file not";
        std::string err = r.Err();
        if (err.starts_with(kCompleted)) err.erase(0, kCompleted.size());
        EXPECT_EQ(err, "") << what << ": " << r.name;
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
void Two_Runs(int step, int other, const char* action, std::atomic<int>* tried) {
    const std::string what = std::string(action) + " at step " + std::to_string(step) + ", then file " +
                             std::to_string(other + 1);
    Desktop d;
    Lay_Out(d);
    Runner first(d, 0, "first", At("step", "", step, action));
    const int stopped = first.Next();
    Runner second(d, other, "second", {});
    const int code = second.Next();
    Expect_Ended(d, second, code, what);
    if (stopped == -1) {
        const bool shared = other != first.file && first.Plot_In_Place_At_Stop();
        Expect_Ended(d, first, first.Next(), what, shared);
    } else if (stopped != 1) {  // (1: a run of fewer steps, done before)
        EXPECT_EQ(stopped, std::string(action) == "kill" ? 128 + SIGKILL : 1) << what;
        EXPECT_EQ(code, 1) << what << ": nothing holds the folder of a killed run\n" << second.Err();
        // The killed file's next run completes or takes away what is left.
        Runner again(d, 0, "again", {});
        Expect_Ended(d, again, again.Next(), what);
    }
    EXPECT_EQ(Left_Over(d), Names{}) << what;
    ++*tried;
}

// Runs schedule(0) ... schedule(count - 1), four at a time: each in a
// folder of its own, its runs let go in its own fixed order, so that the
// outcome is the same whatever the others do; only the test's time is
// shorter.
void In_Parallel(int count, const std::function<void(int)>& schedule) {
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (int i; (i = next++) < count;) schedule(i);
        });
    for (std::thread& t : workers) t.join();
}

// Three runs: `killed` (file 1) killed at its kill_at-th step, then
// `stopped` (file 1) stopped at the at-th call of op on a path holding
// `match`, `through` (file `third`) run through meanwhile, then the stopped
// one let go; a last run of file 1 completes or takes away what the killed
// one left, should the others not have.
struct Three {
    int kill_at;
    std::string op, match;
    int at;
    int third;
};
void Three_Runs(const Three& s, std::atomic<int>* tried) {
    const std::string what = "killed at step " + std::to_string(s.kill_at) + ", stopped at " + s.op + " " +
                             std::to_string(s.at) + " of '" + s.match + "', then file " + std::to_string(s.third + 1);
    Desktop d;
    Lay_Out(d);
    {
        Runner killed(d, 0, "killed", At("step", "", s.kill_at, "kill"));
        const int code = killed.Next();
        EXPECT_TRUE(code == 128 + SIGKILL || code == 1) << what << ": " << code;
    }
    Runner stopped(d, 0, "stopped", At(s.op, s.match, s.at));
    const int first = stopped.Next();
    if (first != -1) Expect_Ended(d, stopped, first, what);
    Runner through(d, s.third, "through", {});
    Expect_Ended(d, through, through.Next(), what);
    const bool shared = s.third != stopped.file && stopped.Plot_In_Place_At_Stop();
    if (first == -1) Expect_Ended(d, stopped, stopped.Next(), what, shared);
    Runner again(d, 0, "again", {});
    Expect_Ended(d, again, again.Next(), what);
    EXPECT_EQ(Left_Over(d), Names{}) << what;
    ++*tried;
}

}  // namespace

// Run K of file 1 killed at its 5th write, its record and temporaries left;
// run B stopped in its sweep, just before it takes K's temporary away;
// run C started then. C claimed K's names as B's sweep had not yet taken
// them, and B, going on from its earlier look, took C's live temporaries
// and record away: C failed and its list that says why replaced B's whole
// list. Now B's sweep holds the folder (its marker) until its claim is
// made: C gives up without changing anything, and B puts its whole pair
// in place.
TEST(OutputPairSchedules, AStoppedSweepKeepsAThirdRunOut) {
    const Lone& lone = Lone_Runs();
    Desktop d;
    Lay_Out(d);
    {
        Runner k(d, 0, "K", At("write", "", 5, "kill"));
        ASSERT_EQ(k.Next(), 128 + SIGKILL);
    }
    ASSERT_TRUE(d.Exists("C001_01.OLI.run") && d.Exists("C001_01.OLI.tmp"));
    Runner b(d, 0, "B", At("unlink", "C001", 1));
    ASSERT_EQ(b.Next(), -1);
    ASSERT_TRUE(d.Exists("C001_01.OLI.tmp"));
    Runner c(d, 0, "C", {});
    EXPECT_EQ(c.Next(), 2);
    EXPECT_NE(c.Err().find("not written: another run holds its folder"), std::string::npos) << c.Err();
    EXPECT_EQ(b.Next(), 1) << b.Err();
    EXPECT_TRUE(d.File(kList[0]) == lone.list[0]);
    EXPECT_TRUE(d.File(kPlot) == lone.plot[0]);
    EXPECT_EQ(Left_Over(d), Names{});
}

// As above, but B stopped once more, inside its list (its first MiB
// written, the rest not), while C runs through, of file 1 or of file 2 of
// the component. C opened the temporary B had claimed by its name, which
// emptied it: B ended done over a list whose first bytes were zeros (or,
// C of file 2, beside an empty plot file, C failing to put its own in
// place). Now a run writes only through the descriptors its claim holds
// and takes names of its own while a live run's record speaks for the
// plain ones: C's pair stands when C ends, B's whole pair when B ends.
TEST(OutputPairSchedules, ARunStoppedInsideItsListKeepsItsFiles) {
    static const Lone lone = Lone_Of(Lay_Out_Many);
    ASSERT_GT(lone.list[0].size(), 2u << 20);
    ASSERT_EQ(lone.list[0].find('\0'), std::string::npos);
    for (int third : {0, 1}) {
        const std::string what = "C of file " + std::to_string(third + 1);
        Desktop d;
        Lay_Out_Many(d);
        {
            Runner k(d, 0, "K", At("write", "", 5, "kill"), 0, lone);
            ASSERT_EQ(k.Next(), 128 + SIGKILL) << what;
        }
        Runner b(d, 0, "B", At("write", "C001_01.OLI.tmp", 2), 0, lone);
        ASSERT_EQ(b.Next(), -1) << what;
        const auto written = fs::file_size(d.project + "/C001_01.OLI.tmp");
        ASSERT_TRUE(written > 0 && written < lone.list[0].size()) << what << ": " << written;
        Runner c(d, third, "C", {}, 0, lone);
        Expect_Ended(d, c, c.Next(), what);
        Expect_Ended(d, b, b.Next(), what);
        EXPECT_EQ(d.File(kList[0]).find('\0'), std::string::npos) << what;
        EXPECT_EQ(Left_Over(d), Names{}) << what;
    }
}

// A run writes only through the descriptors its claim holds. Stopped once
// its claim is made (as it lets the folder go), or just before its first
// write into its plot temporary or into its list temporary, it finds both
// names another file's when it goes on (moved aside, other files put
// there: what a sweep working from a stale look, or a program outside the
// runs, would leave): it writes nothing into those files, puts neither in
// place, and does not end done.
TEST(OutputPairSchedules, ARunWritesOnlyThroughItsClaim) {
    const struct {
        const char *op, *match;
        int at;
    } stops[] = {{"unlink", ".vek-lock.run$", 2}, {"write", "C0010001.SPF.tmp", 1}, {"write", "C001_01.OLI.tmp", 1}};
    for (const auto& stop : stops) {
        const std::string temp = std::string(stop.op) + " " + stop.match;
        Desktop d;
        Lay_Out(d);
        Runner b(d, 0, "B", At(stop.op, stop.match, stop.at));
        ASSERT_EQ(b.Next(), -1) << temp;
        const Names names{"C001_01.OLI.tmp", "C0010001.SPF.tmp"};
        for (const std::string& name : names) {
            fs::rename(d.project + "/" + name, d.dir.file(name));
            testutil::Write_File(d.project + "/" + name, "another's " + name + "\n");
        }
        EXPECT_EQ(b.Next(), 2) << temp << "\n" << b.Err();
        for (const std::string& name : names)
            EXPECT_TRUE(d.File(name) == "another's " + name + "\n") << temp << ": " << name;
        EXPECT_EQ(d.File(kPlot).find("another's"), std::string::npos) << temp;
        EXPECT_EQ(d.File(kList[0]).find("another's"), std::string::npos) << temp;
    }
}

// Every step of a run of file 1, stopped there while a run of the same file
// or of file 2 of the component runs through, or killed there before it.
TEST(OutputPairSchedules, TwoRunsStoppedOrKilledAtEveryStep) {
    const Lone& lone = Lone_Runs();
    ASSERT_GT(lone.steps, 15);
    std::atomic<int> tried{0};
    In_Parallel(2 * lone.steps, [&](int i) {
        const int step = i / 2 + 1;
        if (i % 2 == 0) Two_Runs(step, step % 2, "stop", &tried);
        else Two_Runs(step, (step + 1) % 2, "kill", &tried);
    });
    EXPECT_EQ(tried, 2 * lone.steps);
    RecordProperty("schedules", tried.load());
}

// Three runs of the component: the first killed at a step, the second
// stopped in its sweep (at a removal), in its claim (at the making of its
// record or temporaries), inside its list or plot file or in its commit,
// the third of file 1 or 2 run through meanwhile. The kill steps and the
// stops are spread over a lone run's steps in a fixed pattern (no chance:
// the same schedules every time).
TEST(OutputPairSchedules, ThreeRunsKilledStoppedAndRunThrough) {
    const Lone& lone = Lone_Runs();
    const struct {
        const char* op;
        const char* match;
        int at;
    } kStops[] = {{"unlink", "C001", 1},          {"create", "C001_01.OLI", 1},  {"create", "C0010001.SPF", 1},
                  {"write", "C001_01.OLI.tmp", 2}, {"write", "C0010001.SPF", 1}, {"rename", "C001_01.OLI.new", 1},
                  {"rename", "C0010001.SPF", 1},  {"rename", "C001_01.OLI$", 1}};
    std::atomic<int> tried{0};
    // Each kill step once; the stops in turn, the third run's file
    // changing with each round of them.
    const int count = lone.steps, stops = static_cast<int>(std::size(kStops));
    In_Parallel(count, [&](int i) {
        const auto& stop = kStops[i % stops];
        Three_Runs({i + 1, stop.op, stop.match, stop.at, (i / stops) % 2}, &tried);
    });
    EXPECT_EQ(tried, count);
    RecordProperty("schedules", tried.load());
}

}  // namespace test_output_pair_schedules
