// The program as a whole: its command line, its stages, its exit status and the files that it touches.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include "classes/nodes.h"
#include "driver.h"
#include "support.h"
#include "support/file_series.h"
#include "support/options.h"

namespace yelt::test {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Key;
using testing::Not;
using testing::StartsWith;

// The report does not contain the banner, so tests compare banner plus report with the console.
const std::string banner = "Verilog-to-SystemC Translator 2007.04\n";
const std::string moduleM = "module m; endmodule\n";
const std::string moduleN = "module n; endmodule\n";

// Gives the names in the container's order, which the expectations take to be alphabetical.
std::string NamesOf(const Files& files) {
    std::string names;
    for (const auto& [name, text] : files) names += (names.empty() ? "" : " ") + name;
    return names;
}

#if defined(__has_feature)
// Clang answers through __has_feature, and GCC defines __SANITIZE_ADDRESS__; any other build
// counts as one without the sanitizer.
constexpr bool hasAddressSanitizer = __has_feature(address_sanitizer);
#elif defined(__SANITIZE_ADDRESS__)
constexpr bool hasAddressSanitizer = true;
#else
constexpr bool hasAddressSanitizer = false;
#endif

// The address sanitizer reserves more address space than such a limit allows.
#define SKIP_UNDER_ADDRESS_SANITIZER() \
    if (hasAddressSanitizer) GTEST_SKIP() << "a limit on the address space"

std::string Modules(int count) {
    std::string verilog;
    for (int number = 0; number < count; ++number)
        verilog += "module m" + std::to_string(number) + "(input a, output y); assign y = ~a & a | a; endmodule\n";
    return verilog;
}

// Unfinished files of the run, intermediate or not, that stayed.
std::string LeftOver(const Files& files) {
    std::string names;
    for (const auto& [name, text] : files) {
        // `.yelt` counts anywhere in the path, but `.i` as the extension alone. A user's own `.i`
        // file would count too, so the tests that call this have none among their inputs.
        if (name.find(".yelt") != std::string::npos || fs::path(name).extension() == ".i") names += name + ' ';
    }
    return names;
}

TEST(CommandLine, WithoutAnInputPrintsTheUsage) {
    // In the second set `-m` takes `a.v` as the name of the top module, which leaves no input.
    for (const auto& arguments : std::vector<std::vector<std::string>>{{}, {"-x", "-m", "a.v"}}) {
        const Outcome outcome = RunYelt({}, arguments);
        EXPECT_EQ(outcome.status, 255);
        EXPECT_THAT(outcome.console, StartsWith(banner + "\nUsage: yelt [OPTIONS] <verilog-file-to-convert>\n"));
        EXPECT_THAT(outcome.console, EndsWith("\t\t  inserted after -m\n\n"));
        // Not even a report is written when there is nothing to translate.
        EXPECT_EQ(NamesOf(outcome.files), "");
    }
}

TEST(CommandLine, EachOptionSetsItsOwnFlag) {
    // `flags` lists a letter for each option that took effect, followed by the top module's name.
    // `-m` takes whatever comes next, so `-m -x` names a module `-x` and asks for no XML. A
    // repeated `-m` replaces the earlier name, `-n` twice does not switch back, and a final `-m`
    // without a name does nothing.
    const struct {
        std::vector<std::string> arguments;
        std::string flags;
    } cases[] = {
        {{"-p"}, "p"},
        {{"-x"}, "x"},
        {{"-s"}, "s"},
        {{"-n", "-n"}, "n"},
        {{"a.v", "-d"}, "d"},
        {{"-m", "-x"}, "m-x"},
        {{"-m", "one", "-m", "two"}, "mtwo"},
        {{"-X", "-xs", "-", "-m"}, ""},
    };
    for (const auto& row : cases) {
        const TranslatorOptions options = ParseOptions(row.arguments);
        const auto letter = [](bool set, const char* text) { return std::string(set ? text : ""); };
        // `-n` and `-d` switch off what is on by default, so their flags are read negated.
        EXPECT_EQ(letter(options.noParameterTemplates, "p") + letter(options.generateXML, "x") +
                      letter(options.semanticCheck, "s") + letter(!options.nonBlockingInProcess, "n") +
                      letter(!options.keepDelays, "d") + letter(options.generateMain, "m") + options.topModuleName,
                  row.flags);
    }
    // Inputs keep the order of the command line, wherever options stand between them; the unknown
    // `-q` is passed over and not taken for a file.
    EXPECT_THAT(ParseOptions({"b.v", "-m", "top", "-q", "a.v", "-m"}).inputFiles, ElementsAre("b.v", "a.v"));
}

TEST(Stages, RunInTheirOrderAndTheReportRepeatsTheConsole) {
    // Options may follow the input. The old report is there to show that a run replaces it.
    const Outcome outcome = RunYelt({{"a.v", moduleM}, {"yelt_report.rpt", "old"}}, {"-x", "a.v", "-s"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.console, StartsWith(banner + " Preprocessing...\n Compiling...\n Elaborating...\n"
                                                     " Semantic Checking...\n Generating XML...\n"
                                                     " Generating SystemC...\n"));
    EXPECT_THAT(outcome.console, EndsWith("\nSuccessfully done.\n"));
    EXPECT_EQ(banner + outcome.files.at("yelt_report.rpt"), outcome.console);
}

TEST(Stages, AMissingInputEndsTheRunAndLeavesNoIntermediateFile) {
    // "a.i" is also the name of the first input's intermediate file.
    for (const std::string missing : {"none.v", "folder", "a.i", "/dev/zero"}) {
        // `folder/x` makes `folder` a directory, and /dev/zero opens but has no end. `a.i` must
        // count as missing although a.v comes before it: an intermediate file made under that name
        // would be read as an input. Each case counts two errors, one for the file and one for the
        // stage.
        const Outcome outcome = RunYelt({{"a.v", moduleM}, {"folder/x", ""}}, {"a.v", missing, "a.v"});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.console,
                    EndsWith(" Preprocessing...\nError  can not open " + missing +
                             "\nError  in Preprocessing stage of " + missing + "\n2 Error(s), found.\n"));
        // a.v is not named: the outcome's files leave out what was there before the run and has
        // not changed.
        EXPECT_EQ(NamesOf(outcome.files), "yelt_report.rpt");
    }
}

TEST(Stages, EveryInputIsCompiledAfterASyntaxErrorButNothingIsElaborated) {
    // The errors are in the first and the last input, with an empty one between them, so a run
    // that stopped early would not mention c.v.
    const Outcome outcome =
        RunYelt({{"a.v", "module m; wire w endmodule\n"}, {"b.v", ""}, {"c.v", "module n endmodule\n"}},
                {"-x", "a.v", "b.v", "c.v"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.console,
                testing::AllOf(HasSubstr("a.v 1: "), HasSubstr("c.v 1: "), Not(HasSubstr("Elaborating"))));
    EXPECT_EQ(NamesOf(outcome.files), "yelt_report.rpt");
}

TEST(Stages, TheChecksFollowAFailedElaborationButNoOutputDoes) {
    // `r` is not declared, which parses well and fails in elaboration. Both `-s` and `-x` are
    // given to show that the checks still run while the XML does not.
    const Outcome outcome = Translate("module m; initial r = 1; endmodule\n", {"-s", "-x"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.console, HasSubstr("reference is not found!\n Semantic Checking...\n"));
    EXPECT_THAT(outcome.console, Not(HasSubstr("Generating")));
}

TEST(Stages, ASecondRunInOneProcessKnowsNothingOfTheFirst) {
    // These runs share the globals of the test's own process, unlike those of RunYelt, so anything
    // that a run leaves behind meets the next one. The failing run comes between two good ones
    // because it breaks off with its work half done.
    const TemporaryFolder folder({{"bad.v", "module"}, {"a.v", moduleM}});
    const auto run = [&](const std::string& input) {
        translatorOptions = ParseOptions({"-x", folder.Path() + input});
        return RunTranslation();
    };
    EXPECT_TRUE(run("a.v"));
    const Files first = folder.ReadAll();
    EXPECT_FALSE(run("bad.v"));
    EXPECT_TRUE(run("a.v"));
    // Compares names and contents, the report included, so a leftover message or node that reached
    // a file would show.
    EXPECT_EQ(folder.ReadAll(), first);
}

TEST(Stages, HaveAStackOfTheirOwnForADeepTree) {
    // Sums group from the left, so 11,000 additions make a tree 11,000 levels deep.
    std::string sum = "a";
    for (int term = 0; term < 11'000; ++term) sum += " + a";
    const TemporaryFolder folder({{"a.v", "module m(input a, output y); assign y = " + sum + "; endmodule\n"}});
    // The shell sets the limit and then becomes the program through exec, so the limit applies and
    // the status is the program's own. The program's path comes in as `$0`, which spares quoting
    // it within the script. A stack of 256 kilobytes is too small for such a tree.
    EXPECT_EQ(folder.Run({"sh", "-c", "ulimit -s 256; exec \"$0\" -s -x a.v", yeltProgram}).status, 0);
}

// Without room for a stack of their own, the stages run on the program's, and the parser knows how deep a tree fits.
TEST(Stages, AcceptNoDeeperTreeThanTheirStackHolds) {
    // Has to stand in the test's own body, since GTEST_SKIP returns from the function that it is
    // in.
    SKIP_UNDER_ADDRESS_SANITIZER();
    std::string blocks;
    for (int level = 0; level < 11'000; ++level) blocks = "begin " + blocks + " end";
    const TemporaryFolder folder({{"a.v", "module m; reg r; initial " + blocks + " endmodule\n"}});
    // The second limit, on address space, leaves no room for a separate stack, so the 1024
    // kilobytes of the first one are what the stages get.
    const Outcome outcome = folder.Run({"sh", "-c", "ulimit -s 1024; ulimit -v 40000; exec \"$0\" a.v", yeltProgram});
    // Status 1 tells an orderly error from a crash, which would end the program by a signal.
    EXPECT_EQ(outcome.status, 1) << outcome.errors;
    EXPECT_THAT(outcome.console, HasSubstr(" Construct is nested too deeply.\n1 Error(s), found.\n"));
}

TEST(Stages, RunningOutOfMemoryIsAnErrorAndLeavesNoUnfinishedFile) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    // Over twice the memory that the limit allows.
    const TemporaryFolder folder({{"a.v", Modules(40'000)}, {"b.v", moduleM}});
    // Main file and XML are both asked for, so any output that had been begun would be among the
    // files looked at below.
    const Outcome outcome = folder.Run({"sh", "-c", "ulimit -v 100000; exec \"$0\" -x -m m a.v b.v", yeltProgram});
    EXPECT_EQ(outcome.status, 1) << outcome.errors;
    EXPECT_THAT(outcome.console, EndsWith("\nError Error: Out of memory\n1 Error(s), found.\n"));
    EXPECT_EQ(LeftOver(outcome.files), "");
}

// The intermediate files stay until the last input is compiled, and the report is unfinished until the summary.
TEST(Stages, ASignalEndsTheRunAndLeavesNoUnfinishedFile) {
    // The first input is large so that its compilation lasts: the signal has to arrive while both
    // intermediate files exist. The folder serves all three signals, so a `b.i` left by one round
    // would end the next round's wait too soon.
    const TemporaryFolder folder({{"a.v", Modules(20'000)}, {"b.v", moduleM}});
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // Text still in the buffers would be copied by fork and could be printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            if (chdir(folder.Path().c_str()) == 0 && std::freopen("/dev/null", "w", stdout))
                execl(yeltProgram, yeltProgram, "a.v", "b.v", nullptr);
            // Reached when the program could not be started. _exit skips the exit handlers and
            // buffers that the child shares with the test program, which must run in the parent
            // alone.
            _exit(127);
        }
        ASSERT_GT(child, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // `b.i` shows that the last input's preprocessing has begun. The deadline keeps a program
        // that never writes it from hanging the test.
        while (!fs::exists(folder.Path() + "b.i") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The program must die of the signal itself; an ordinary exit, whatever its status, would
        // hide the cause from whoever started it.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << ": " << status;
        // The report is gone as well, since it gets its name only with the summary.
        EXPECT_EQ(NamesOf(folder.ReadAll()), "a.v b.v") << signal;
    }
}

TEST(RunFiles, OutputsGoBesideTheirOwnInputAndTheReportBesideTheFirst) {
    // The first input has no extension, and the dot in its folder's name must not be taken for
    // one. The second path goes through `..` and its outputs still land in `rtl`.
    const Outcome outcome = RunYelt({{"v1.2/a", "module m; n inner(); endmodule\n"}, {"rtl/b.v", moduleN}},
                                    {"-x", "v1.2/a", "./v1.2/../rtl/b.v"});
    EXPECT_EQ(outcome.status, 0);
    for (const char* name : {"v1.2/MOD_m.xml", "v1.2/yelt_report.rpt", "rtl/MOD_n.xml"}) {
        EXPECT_THAT(outcome.files, Contains(Key(name)));
    }
}

TEST(RunFiles, NeitherAUsersFileNorAnInputServesAsIntermediateFile) {
    // Three claims meet on one name: a.v and a.w would both be preprocessed into `a.i`, which is
    // an input itself, and `a.1.i` is a user's file that a numbered substitute could hit.
    const Files inputs{{"a.v", moduleM}, {"a.i", moduleN}, {"a.1.i", "precious"}, {"a.w", "module o; endmodule\n"}};
    const TemporaryFolder folder(inputs);
    const Outcome outcome = folder.RunYelt({"-x", "a.v", "a.i", "a.w"});
    // The space at the end says that further names follow the three XML files, so each input gave
    // its own module.
    EXPECT_THAT(NamesOf(outcome.files), StartsWith("MOD_m.xml MOD_n.xml MOD_o.xml "));
    EXPECT_THAT(outcome.files, Not(Contains(Key(EndsWith(".i")))));
    // Compares contents too, so an input that was overwritten and put back differently would fail.
    EXPECT_THAT(folder.ReadAll(), testing::IsSupersetOf(inputs));
}

TEST(RunFiles, NoOutputReplacesAnInput) {
    const TemporaryFolder folder({{"a.v", "`include \"body.vh\"\n"}, {"body.vh", moduleM}});
    // The XML file's name leads to a file that the design reads through an include, not to one
    // from the command line. That is enough to refuse it, although replacing the link would leave
    // body.vh alone.
    fs::create_symlink("body.vh", folder.Path() + "MOD_m.xml");
    const Outcome outcome = folder.RunYelt({"-x", "./a.v"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.console, EndsWith("Error Error: Can not create ./MOD_m.xml\n1 Error(s), found.\n"));
    EXPECT_EQ(NamesOf(outcome.files), "yelt_report.rpt");
}

// Another name or link may lead to the file that an output's name leads to, and that file stays as it was.
TEST(RunFiles, AnOutputReplacesItsNameAndNeverWritesThroughALink) {
    // One name for each kind of output: header, implementation, main file, XML and report.
    for (const std::string name : {"a_m.h", "a_m.cpp", "a_main.cpp", "MOD_m.xml", "yelt_report.rpt"}) {
        for (const bool isSymbolic : {true, false}) {
            const TemporaryFolder folder({{"in/a.v", moduleM}, {"outside/t", "kept"}});
            const std::string link = folder.Path() + "in/" + name;
            // A symbolic link's target is resolved from the folder of the link, hence the `..`; a
            // hard link needs the real path of an existing file.
            isSymbolic ? fs::create_symlink("../outside/t", link)
                       : fs::create_hard_link(folder.Path() + "outside/t", link);
            const Outcome outcome = folder.Run({"sh", "-c", "cd in && exec \"$0\" -x -m m a.v", yeltProgram});
            EXPECT_EQ(outcome.status, 0) << name;
            EXPECT_EQ(ReadText(folder.Path() + "outside/t"), "kept") << name;
            // The link itself has given way to a regular file. For a hard link this holds from the
            // start, and the kept text above is the real check.
            EXPECT_FALSE(fs::is_symlink(link)) << name;
            EXPECT_THAT(outcome.files, Contains(Key("in/" + name)));
        }
    }
}

TEST(RunFiles, AFailedWriteLeavesTheOldFileAndItsLink) {
    const TemporaryFolder folder({{"a.v", "module m; wire a, b, c, d; endmodule\n"}, {"old.xml", "kept"}});
    fs::create_symlink("old.xml", folder.Path() + "MOD_m.xml");
    // `ulimit -f 1` allows files of one block. The XML text of four wires is larger, while the
    // intermediate file fits, so it is the export that fails.
    const Outcome outcome = folder.Run({"sh", "-c", "ulimit -f 1; exec \"$0\" -x ./a.v", yeltProgram});
    EXPECT_THAT(outcome.console, HasSubstr("Error: Can not create ./MOD_m.xml\n"));
    // The link is read, not followed: a new file takes the name only once it is complete, so the
    // failed one has left the link as it was.
    EXPECT_EQ(fs::read_symlink(folder.Path() + "MOD_m.xml"), "old.xml");
    EXPECT_EQ(ReadText(folder.Path() + "old.xml"), "kept");
    EXPECT_EQ(LeftOver(folder.ReadAll()), "");
}

// The next file is under way when one is named, and it must not take its name after the first one has failed.
TEST(RunFiles, AnXMLFileThatCanNotBeCreatedEndsTheExport) {
    // `MOD_n.xml/x` makes a folder of the name that the second module's XML file needs, and a file
    // can not replace it. Other tests below block an output in the same way.
    const TemporaryFolder folder(
        {{"a.v", "module m; wire a; endmodule module n; wire b; endmodule module o; endmodule\n"},
         {"MOD_n.xml/x", ""}});
    const Outcome outcome = folder.RunYelt({"-x", "./a.v"});
    EXPECT_EQ(outcome.status, 1);
    // The generation's preparation ran beside the export, and nothing of it is told.
    EXPECT_THAT(outcome.console, EndsWith(" Generating XML...\nError Error: Can not create ./MOD_n.xml\n"
                                          "1 Error(s), found.\n"));
    // The first module's file was complete and keeps its name; the third module's never gets one.
    EXPECT_EQ(NamesOf(outcome.files), "MOD_m.xml yelt_report.rpt");
    EXPECT_EQ(LeftOver(outcome.files), "");
}

// Files are written and named on several threads, more of them than are under way at once, and a file of many blocks
// keeps their order. The names stop at the one that fails, however far the others have got.
TEST(RunFiles, XMLFilesTakeTheirNamesInTheirOrder) {
    std::string verilog = "module big;";
    for (int number = 0; number < 20'000; ++number) Append(verilog, " wire w", number, ';');
    verilog += " endmodule\n";
    for (int number = 0; number < 100; ++number) Append(verilog, "module m", number, "; wire a; endmodule\n");
    // Module 60 is blocked, so the 61 files before it, `MOD_big.xml` and numbers 0 to 59, are
    // named and the 39 after it are not.
    const TemporaryFolder folder({{"a.v", verilog}, {"MOD_m60.xml/x", ""}});
    const Outcome outcome = folder.RunYelt({"-x", "./a.v"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.console, EndsWith("Error Error: Can not create ./MOD_m60.xml\n1 Error(s), found.\n"));
    std::set<std::string> expected{"MOD_big.xml"};
    for (int number = 0; number < 60; ++number) expected.insert(Join("MOD_m", number, ".xml"));
    std::set<std::string> named;
    for (const auto& [name, text] : outcome.files) {
        if (name.find(".xml") != std::string::npos) named.insert(name);
    }
    // The sets must be equal: a missing earlier file is as wrong as a later one that slipped
    // through.
    EXPECT_EQ(named, expected);
    const std::string& big = outcome.files.at("MOD_big.xml");
    // Makes sure that the file spans more than four blocks; in a smaller one the check of the
    // order would prove little.
    EXPECT_GT(big.size(), 4 * FileSeries::blockRoom);
    // Searches for each wire from where the last one was found, so a wire that comes too early is
    // missed and `at` becomes npos. The `>` and `<` around the name keep `w1` from matching within
    // `w10`.
    std::size_t at = 0;
    for (int number = 0; number < 20'000 && at != std::string::npos; ++number)
        at = big.find(Join(">w", number, "<"), at);
    EXPECT_NE(at, std::string::npos) << "the wires are out of their order";
    EXPECT_THAT(big, EndsWith("</VDML>"));
    EXPECT_EQ(LeftOver(outcome.files), "");
}

// The report takes its name only at the end, when every file that the design reads is known.
TEST(RunFiles, TheReportNeverReplacesAFileThatTheDesignReads) {
    // The module comes from the included file, so that file must be read to the end before it is
    // known that the report's name is taken. The outputs are named after it too:
    // `yelt_report_m.cpp`.
    const TemporaryFolder folder({{"a.v", "`include \"yelt_report.rpt\"\n"}, {"yelt_report.rpt", moduleM}});
    const Outcome outcome = folder.RunYelt({"./a.v"});
    EXPECT_EQ(outcome.status, 0);
    // Not an error: the run reports success and its status is 0. The notice comes last, after the
    // files are generated.
    EXPECT_THAT(outcome.console, EndsWith("\tGenerating ./yelt_report_m.cpp\n Can not create ./yelt_report.rpt; "
                                          "messages go to the console only\nSuccessfully done.\n"));
    EXPECT_EQ(ReadText(folder.Path() + "yelt_report.rpt"), moduleM);
}

TEST(RunFiles, WithoutAReportFileTheRunGoesOn) {
    // The name is blocked by a folder in the first case and by the input itself in the second.
    // Both are known before the work begins, so here the notice precedes the stages.
    const struct {
        Files files;
        std::string input;
    } cases[] = {
        {{{"a.v", moduleM}, {"yelt_report.rpt/x", ""}}, "./a.v"},
        {{{"yelt_report.rpt", moduleM}}, "./yelt_report.rpt"},
    };
    for (const auto& row : cases) {
        const Outcome outcome = RunYelt(row.files, {row.input});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.console,
                    StartsWith(banner + " Can not create ./yelt_report.rpt; messages go to the console "
                                        "only\n Preprocessing...\n"));
        EXPECT_THAT(outcome.files, Not(Contains(Key("yelt_report.rpt"))));
    }
}

TEST(RunFiles, AFileThatDoesNotFitIsAnErrorAndIsRemoved) {
    // In the first case 4,000 newlines make the intermediate file too large. In the second that
    // file fits, and the XML text does not.
    const struct {
        std::string verilog, file;
    } cases[] = {
        {moduleM + std::string(4000, '\n'), "./a.i"},
        {"module m; wire a, b, c, d; endmodule\n", "./MOD_m.xml"},
    };
    for (const auto& row : cases) {
        const TemporaryFolder folder({{"a.v", row.verilog}});
        const Outcome outcome = folder.Run({"sh", "-c", "ulimit -f 1; exec \"$0\" -x ./a.v", yeltProgram});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.console, HasSubstr("Error: Can not create " + row.file + "\n"));
        EXPECT_EQ(NamesOf(outcome.files), "yelt_report.rpt");
    }
}

// The files of a pass are written one by one, and the first that can not be ends its pass: what the rest of the pass
// would have said or done is left out, a give-up too, and the next pass still runs.
TEST(RunFiles, AFileThatCanNotBeWrittenEndsItsPass) {
    // A number of 100,001 digits gives up the translation of module c, and the min:typ:max value
    // in the next line draws a warning. Whether these messages appear tells how far a pass got.
    const std::string giveUp = "reg [3:0] r = " + std::string(100'001, '9') + "; assign y = r;";
    const std::string warning = "localparam [3:0] P = (1:2:3); assign y = P;";
    // `blocked` is the output whose name a folder takes, `console` the text from the generation
    // on, and `files` what remains. In the second case `a_b.cpp` fails, so `a_c.cpp` and `a_t.cpp`
    // are not tried, but the next pass still writes `a_main.cpp`.
    const struct {
        std::string name, body, blocked, console, files;
    } cases[] = {
        // An implementation file takes up the names that its header gives, so that header is made all the same.
        {"a header, before one that gives up", giveUp, "a_b.h",
         " \tGenerating ./a_a.h\n \tGenerating ./a_b.h\nError Error: Can not create ./a_b.h\n"
         " \tGenerating ./a_a.cpp\n \tGenerating ./a_b.cpp\n \tGenerating ./a_c.h\n"
         "Error 101 a.v 3: Construct is too complex to translate.\n2 Error(s), found.\n",
         "a_a.cpp a_a.h a_b.cpp yelt_report.rpt"},
        {"an implementation file", warning, "a_b.cpp",
         " \tGenerating ./a_a.h\n \tGenerating ./a_b.h\n \tGenerating ./a_c.h\n"
         "Warning 100 a.v 3: Typical value selected...\n \tGenerating ./a_t.h\n \tGenerating ./a_a.cpp\n"
         " \tGenerating ./a_b.cpp\nError Error: Can not create ./a_b.cpp\n \tGenerating ./a_main.cpp\n"
         "1 Warning(s), 1 Error(s), found.\n",
         "a_a.cpp a_a.h a_b.h a_c.h a_main.cpp a_t.h yelt_report.rpt"},
        {"the main file", warning, "a_main.cpp",
         " \tGenerating ./a_a.h\n \tGenerating ./a_b.h\n \tGenerating ./a_c.h\n"
         "Warning 100 a.v 3: Typical value selected...\n \tGenerating ./a_t.h\n \tGenerating ./a_a.cpp\n"
         " \tGenerating ./a_b.cpp\n \tGenerating ./a_c.cpp\n \tGenerating ./a_t.cpp\n"
         " \tGenerating ./a_main.cpp\nError Error: Can not create ./a_main.cpp\n1 Warning(s), 1 Error(s), found.\n",
         "a_a.cpp a_a.h a_b.cpp a_b.h a_c.cpp a_c.h a_t.cpp a_t.h yelt_report.rpt"},
    };
    for (const auto& row : cases) {
        const TemporaryFolder folder(
            {{"a.v", "module a; endmodule\nmodule b; endmodule\nmodule c(output [3:0] y); " + row.body +
                         " endmodule\nmodule t; wire [3:0] w; a x(); b y(); c z(w); endmodule\n"},
             {row.blocked + "/x", ""}});
        const Outcome outcome = folder.RunYelt({"-m", "t", "./a.v"});
        EXPECT_EQ(outcome.status, 1) << row.name;
        EXPECT_THAT(outcome.console, EndsWith(" Generating SystemC...\n" + row.console)) << row.name;
        EXPECT_EQ(NamesOf(outcome.files), row.files) << row.name;
        EXPECT_EQ(banner + outcome.files.at("yelt_report.rpt"), outcome.console) << row.name;
    }
}

// Worker processes make the files of a large design. Whatever they meet, the run ends as one process would end it.
TEST(RunFiles, WorkerProcessesWriteWhatOneProcessWould) {
    const std::string giveUp = "reg [3:0] r = " + std::string(100'001, '9') + "; assign y = r;";
    const std::string warning = "localparam [3:0] P = (1:2:3); assign y = P;";
    const struct {
        std::string name, body, blocked;
    } cases[] = {
        {"a design without fault", warning, ""},
        {"a header that gives up", giveUp, ""},
        {"a header that can not be written, before one that gives up", giveUp, "a_b.h"},
        {"an implementation file that can not be written", warning, "a_b.cpp"},
    };
    // Kept for restoring at the end, since the threshold is static and outlives the test. The
    // design below is small enough for one process at this value, and a threshold of 0 sends it to
    // workers.
    const int usualSize = VIR_SourceText::nodesForWorkers;
    const auto run = [](const std::string& body, const std::string& blocked, int nodesForWorkers) {
        // No module has more than a third of the items, so that workers share the files out.
        Files files{{"a.v",
                     "module a(input i, output o); wire n; always @(i) if (i) $display(\"%d\", i);\n"
                     "assign o = !i; assign n = i; endmodule\n"
                     "module b; reg r, s; initial r = 0; initial s = 1; always #1 r = !r; always #2 s = !s;\n"
                     "endmodule\nmodule c(output [3:0] y); " +
                         body +
                         " endmodule\nmodule t; wire [3:0] w; wire p, q; a x(p, q); b y(); c z(w); endmodule\n"}};
        // An empty name blocks nothing.
        if (!blocked.empty()) files[blocked + "/x"] = "";
        const TemporaryFolder folder(files);
        VIR_SourceText::nodesForWorkers = nodesForWorkers;
        // Runs within this process, because the threshold can not be set from the command line.
        translatorOptions = ParseOptions({"-m", "t", folder.Path() + "a.v"});
        const bool succeeded = RunTranslation();
        Files written = folder.ReadAll();
        std::string& report = written["yelt_report.rpt"];
        // Two runs have two folders, and the report repeats their paths. Replacing them with `./`
        // lets the reports be compared; the loop ends because `./` can not contain the path.
        for (std::size_t at = report.find(folder.Path()); at != std::string::npos; at = report.find(folder.Path()))
            report.replace(at, folder.Path().size(), "./");
        return std::pair(succeeded, written);
    };
    for (const auto& row : cases) {
        const auto alone = run(row.body, row.blocked, usualSize);
        const auto shared = run(row.body, row.blocked, 0);
        // Compares the result and each file's name and text, the report included, so workers may
        // change neither the order of the messages nor their number.
        EXPECT_EQ(alone, shared) << row.name;
        // Keeps two equal failures from passing unnoticed: the run must succeed in the first case
        // and fail in the other three.
        EXPECT_EQ(alone.first, row.blocked.empty() && row.body == warning) << row.name;
    }
    // EXPECT checks do not leave the function, so this is reached after a failed row as well.
    VIR_SourceText::nodesForWorkers = usualSize;
}

// What reaches a terminal can not command it.
TEST(Console, ShowsAStrayControlCharacterAsAnEscape) {
    // The first row holds three controls in a row, one of them above 0x7f. A carriage return
    // counts as stray when no newline follows, also in the middle of a directive.
    const struct {
        std::string name, verilog, shown;
    } cases[] = {
        {"in Verilog text", "module m;\x1b\x07\x9b endmodule\n", "\\x1b\\x07\\x9b"},
        {"a carriage return alone", "module m;\r endmodule\n", "\\x0d"},
        {"in a directive", "`define X 1\r2\n module m; endmodule\n", "\\x0d"},
    };
    for (const auto& row : cases) {
        const Outcome outcome = Translate(row.verilog);
        EXPECT_THAT(outcome.console, HasSubstr(row.shown)) << row.name;
        // The escapes must replace the raw bytes, not accompany them.
        EXPECT_EQ(outcome.console.find_first_of("\x1b\x07\x9b\r"), std::string::npos) << row.name;
    }
}

}  // namespace
}  // namespace yelt::test
