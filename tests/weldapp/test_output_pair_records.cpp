// The records that speak for a run's files where the folder keeps no locks
// (the fault shim's WELD_FAULT_NOLOCKS), as runs of the program meet them:
// a record whose writer cannot be told from here, a live run's record, a
// record that stands where a claim would take its names; and what a run
// cut off at a counted step of its own leaves for the next one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_locks.h"
#include "support/testutil.h"
#include "support/xvfb.h"
#include "weldapp/batch_desktop.h"

namespace test_output_pair_records {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

const std::string kRefresh = "C001 0 1 1 -refresh";
const std::string kNoLocks = "LD_PRELOAD='" WELD_FAULT_SHIM "' WELD_FAULT_NOLOCKS=1 VEK_LOCK_WAIT=0";
const Names kPair{"C0010001.SPF", "C001_01.INP", "C001_01.OLI", "C001_01.TXT"};

// The flat bar's component C001 with its list and plot file as a lone run
// writes them.
struct Component {
    Desktop d;
    std::string list, plot;
    Component() {
        d.Add("flat_bar", "C001");
        EXPECT_EQ(d.Run(kRefresh), 1) << d.err;
        list = d.File("C001_01.OLI");
        plot = d.File("C0010001.SPF");
    }
    std::string Path(const std::string& name) const { return d.project + "/" + name; }
};

// The record of this process with `change` made to it, as its text.
std::string Record_Text(void (*change)(VEK_Owner_Record*)) {
    testutil::TempDir dir;
    const std::string own = dir.file("own.run");
    EXPECT_EQ(VEK_Write_Owner_Record(own.c_str()), 1);
    const std::string text = testutil::Read_File(own);
    VEK_Owner_Record record;
    EXPECT_EQ(VEK_Parse_Owner_Record(text.data(), text.size(), &record), 1);
    change(&record);
    char written[256];
    const size_t n = VEK_Format_Owner_Record(&record, written, sizeof written);
    EXPECT_GT(n, 0u);
    return std::string(written, n);
}

// Sets when the file was last written: `days` ago.
void Age(const std::string& path, int days) {
    timeval times[2];
    gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= days * 86400L;
    times[1] = times[0];
    ASSERT_EQ(utimes(path.c_str(), times), 0) << path;
}

ino_t Inode(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// Temporaries whose record names a writer that cannot be told from here (of
// another machine, of another boot of this one, of another process space)
// are a live run's for all this run can know: they stay, with their
// record, until they have not been touched for a day; then the next run
// takes them away. Counting such a record as a gone writer's took a live
// run's files on another machine from under it.
TEST(OutputPairRecords, FilesOfAWriterThatCannotBeToldStayForADay) {
    const struct {
        const char* what;
        void (*change)(VEK_Owner_Record*);
    } writers[] = {
        {"another machine", [](VEK_Owner_Record* r) { std::strcpy(r->host, "another-host"); }},
        {"another boot", [](VEK_Owner_Record* r) { r->boot[0] = r->boot[0] == 'a' ? 'b' : 'a'; }},
        {"another process space", [](VEK_Owner_Record* r) { std::strcpy(r->space, "pid:[1]"); }},
    };
    Component c;
    const Names theirs{"C001_01.OLI.run", "C001_01.OLI.tmp", "C0010001.SPF.tmp"};
    for (const auto& w : writers) {
        testutil::Write_File(c.Path(theirs[0]), Record_Text(w.change));
        testutil::Write_File(c.Path(theirs[1]), "half a list");
        testutil::Write_File(c.Path(theirs[2]), "half a plot file");
        EXPECT_EQ(c.d.Run(kRefresh, true, kNoLocks), 1) << w.what << c.d.err;
        for (const std::string& name : theirs) EXPECT_TRUE(c.d.Exists(name)) << w.what << ": " << name;
        EXPECT_EQ(c.d.File(theirs[1]), "half a list") << w.what;
        EXPECT_EQ(c.d.File(theirs[2]), "half a plot file") << w.what;
        EXPECT_TRUE(c.d.File("C001_01.OLI") == c.list) << w.what;
        EXPECT_TRUE(c.d.File("C0010001.SPF") == c.plot) << w.what;
        for (const std::string& name : theirs) Age(c.Path(name), 2);
        EXPECT_EQ(c.d.Run(kRefresh, true, kNoLocks), 1) << w.what << c.d.err;
        EXPECT_EQ(c.d.Files(), kPair) << w.what;
    }
}

// The record of a live run (this test's process) stands without the
// temporaries it is to speak for (its run between making it and them): it
// stays, in a folder with locks or without, under the plain names or a
// tag, and nothing of the run is taken. A sweep that removed it left that
// run's temporaries to the age rule and its names to the next claim.
TEST(OutputPairRecords, ALiveRunsRecordIsLeftAlone) {
    Component c;
    for (const char* name : {"C001_01.OLI.run", "C001_01.OLI.0badcafe.run", "C001_02.OLI.run"}) {
        for (const std::string& locks : {std::string(), kNoLocks}) {
            const std::string what = std::string(name) + (locks.empty() ? " with locks" : " without locks");
            ASSERT_EQ(VEK_Write_Owner_Record(c.Path(name).c_str()), 1) << what;
            const ino_t inode = Inode(c.Path(name));
            EXPECT_EQ(c.d.Run(kRefresh, true, "VEK_LOCK_WAIT=0 " + locks), 1) << what << c.d.err;
            EXPECT_EQ(Inode(c.Path(name)), inode) << what;
            EXPECT_TRUE(c.d.File("C001_01.OLI") == c.list) << what;
            EXPECT_TRUE(c.d.File("C0010001.SPF") == c.plot) << what;
            fs::remove(c.Path(name));
            EXPECT_EQ(c.d.Files(), kPair) << what;
        }
    }
}

// A live run's record under the list's plain names (C001_01.OLI.run)
// stands: a run in a folder whose files do take locks (a share that a
// machine without them writes too) claims names of its own, never the
// plain temporaries that record speaks for. Its counted steps show every
// file it makes.
TEST(OutputPairRecords, AClaimTakesNoNameAStandingRecordSpeaksFor) {
    Component c;
    ASSERT_EQ(VEK_Write_Owner_Record(c.Path("C001_01.OLI.run").c_str()), 1);
    const std::string log = c.d.dir.file("steps");
    EXPECT_EQ(c.d.Run(kRefresh, true,
                      "LD_PRELOAD='" WELD_FAULT_SHIM "' WELD_FAULT_OP=step WELD_FAULT_MATCH=/project/ "
                      "WELD_FAULT_AT=100000 WELD_FAULT_LOG='" + log + "'"),
              1)
        << c.d.err;
    const std::string steps = testutil::Read_File(log);
    ASSERT_NE(steps.find(" create "), std::string::npos) << steps;
    for (const char* plain : {"/C001_01.OLI.tmp\n", "/C0010001.SPF.tmp\n", "/C001_01.OLI.new\n"})
        EXPECT_EQ(steps.find(plain), std::string::npos) << plain << steps;
    EXPECT_TRUE(c.d.File("C001_01.OLI") == c.list);
    EXPECT_TRUE(c.d.File("C0010001.SPF") == c.plot);
    EXPECT_TRUE(c.d.Exists("C001_01.OLI.run"));
}

// A run that put the kept pair of the saved input back, killed between
// its two removals (the saved list gone, the saved plot file not), left
// "C0010001.SPF.saved" for good: later runs saw no kept pair. Now the next
// run takes it away; the pair put back stands.
TEST(OutputPairRecords, ASavedPlotFileLeftByACutOffPutBackGoes) {
    Component c;
    testutil::Write_File(c.Path("C001_01.OLI.saved"), c.list);
    testutil::Write_File(c.Path("C0010001.SPF.saved"), c.plot);
    testutil::Write_File(c.Path("C001_01.OLI"), "the edits' list\n");
    testutil::Write_File(c.Path("C0010001.SPF"), "the edits' plot file\n");
    EXPECT_EQ(c.d.Run(kRefresh, true,
                      "LD_PRELOAD='" WELD_FAULT_SHIM "' WELD_FAULT_OP=unlink WELD_FAULT_MATCH=C0010001.SPF.saved "
                      "WELD_FAULT_AT=1 WELD_FAULT_ACTION=kill"),
              128 + SIGKILL);
    EXPECT_FALSE(c.d.Exists("C001_01.OLI.saved"));
    ASSERT_TRUE(c.d.Exists("C0010001.SPF.saved"));
    EXPECT_TRUE(c.d.File("C001_01.OLI") == c.list);
    EXPECT_TRUE(c.d.File("C0010001.SPF") == c.plot);
    EXPECT_EQ(c.d.Run(kRefresh), 1) << c.d.err;
    EXPECT_EQ(c.d.Files(), kPair);
    EXPECT_TRUE(c.d.File("C001_01.OLI") == c.list);
}

// Another machine's run cut off after its commit left its pending list
// (with its plot temporary and record) two days ago; a later run has put
// a newer list in place since. Opening the component (no refresh) completed
// the old pair over the newer one. Now a pending list older than the list
// in place is taken away, with its plot temporary and record; one newer
// than the list is completed as before.
TEST(OutputPairRecords, AnOlderPendingListOfAnotherMachineIsNotCompleted) {
    // The cut-off run's pair: of another input (the rectangular tube's).
    Desktop other;
    for (const char* ext : {"_01.INP", "_01.TXT"})
        fs::copy_file(kExamples + "rhs_160x80/B001" + ext, other.project + "/C001" + ext);
    ASSERT_EQ(other.Run(kRefresh), 1) << other.err;
    const std::string cut_list = other.File("C001_01.OLI"), cut_plot = other.File("C0010001.SPF");
    for (const bool newer : {false, true}) {
        const std::string what = newer ? "pending list newer than the list" : "pending list older than the list";
        Component c;
        const std::string remote = Record_Text([](VEK_Owner_Record* r) { std::strcpy(r->host, "another-host"); });
        testutil::Write_File(c.Path("C001_01.OLI.run"), remote);
        testutil::Write_File(c.Path("C001_01.OLI.new"), cut_list);
        testutil::Write_File(c.Path("C0010001.SPF.tmp"), cut_plot);
        for (const char* name : {"C001_01.OLI.run", "C001_01.OLI.new", "C0010001.SPF.tmp"}) Age(c.Path(name), 2);
        if (newer)
            for (const char* name : {"C001_01.OLI", "C0010001.SPF"}) Age(c.Path(name), 3);
        testutil::Write_File(c.d.dir.file("script.txt"), "");
        EXPECT_EQ(c.d.Run("C001 0 1 1", true, kNoLocks + " VEK_SCRIPT='" + c.d.dir.file("script.txt") + "'"), 0)
            << what << c.d.err;
        EXPECT_EQ(c.d.Files(), kPair) << what;
        EXPECT_TRUE(c.d.File("C001_01.OLI") == (newer ? cut_list : c.list)) << what;
        EXPECT_TRUE(c.d.File("C0010001.SPF") == (newer ? cut_plot : c.plot)) << what;
    }
}

}  // namespace test_output_pair_records
