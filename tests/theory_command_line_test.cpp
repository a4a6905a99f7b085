// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/exact.h"
#include "theory/saved_tables.h"
#include "theory_app/command_line.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <QTemporaryFile>

#include <csignal>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Tests the command line of the theory program at two levels. Most tests call runCommandLine in
// this process through run(), then cut the CSV text into rows and cells and compare it with what
// the theory library gives for the same request. The later ones start the built program itself, to
// see its exit status and streams, also when standard output is a closed pipe or a full device.
// Throughout, status 0 means a result was printed, 2 that the arguments were refused and 1 that
// the output could not be written.
struct Run {
    int status;
    std::string out;
    std::string err;
};

// The list holds the arguments alone, without a program name in front. Both streams are kept in
// memory, so a test can check that a refused call left standard output empty.
Run run(const QStringList& arguments) {
    std::vector<std::string> args;
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    std::ostringstream out, err;
    const int status = runCommandLine(args, out, err);
    return {status, out.str(), err.str()};
}

// getline drops the line ends, and a final newline adds no extra row: "a\nb\n" gives two. An empty
// line between two tables stays as an empty string, which severalTablesInOneRun counts on.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

// Splits at every comma and knows nothing of quotes, so it suits only rows without quoted fields.
// An empty cell after the last comma is dropped: "3," gives one cell.
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> result;
    std::istringstream stream(line);
    for (std::string cell; std::getline(stream, cell, ',');)
        result.push_back(cell);
    return result;
}

} // namespace

class TheoryCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Several rows stand just outside a limit, so that a bound moved by one shows: 0 and 201
    // rolls, faces 0 and 7, and 1 experiment, where fewClassesAreTold runs with 2.
    void badInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{"--roll", "40"};
        QTest::newRow("stray word") << QStringList{"40"};
        QTest::newRow("no rolls") << QStringList{"--rolls", "0"};
        QTest::newRow("too many rolls") << QStringList{"--rolls", "201"};
        QTest::newRow("negative rolls") << QStringList{"--rolls", "-5"};
        QTest::newRow("rolls not a number") << QStringList{"--rolls", "forty"};
        QTest::newRow("rolls with a fraction") << QStringList{"--rolls", "40.5"};
        QTest::newRow("rolls without a value") << QStringList{"--rolls"};
        QTest::newRow("face 7") << QStringList{"--replay", "3,7,1"};
        QTest::newRow("face 0") << QStringList{"--replay=0"};
        QTest::newRow("empty replay") << QStringList{"--replay", ""};
        // 201 ones joined by commas: each face is valid by itself, so only the length can be the
        // reason to refuse.
        QTest::newRow("too many faces") << QStringList{"--replay", QStringList(201, "1").join(',')};
        QTest::newRow("one experiment") << QStringList{"--simulate", "1"};
        QTest::newRow("too many experiments") << QStringList{"--simulate", "1000000001"};
        // The seed is a valid number; it is refused because there is no --simulate for it to act
        // on.
        QTest::newRow("seed alone") << QStringList{"--seed", "3"};
        QTest::newRow("negative seed") << QStringList{"--simulate", "100", "--seed", "-3"};
        QTest::newRow("flag with a value") << QStringList{"--csv=yes"};
        QTest::newRow("rolls twice") << QStringList{"--rolls", "3", "--rolls", "4"};
        // "--rolls=3" and "--rolls 3" are one option in two spellings, so together they count as a
        // repeat, even with equal values.
        QTest::newRow("rolls twice, once inline") << QStringList{"--rolls=3", "--rolls", "3"};
        QTest::newRow("csv twice") << QStringList{"--csv", "--compare", "--csv"};
        QTest::newRow("seed twice") << QStringList{"--simulate", "9", "--seed", "1", "--seed", "2"};
        QTest::newRow("help twice as -h and --help") << QStringList{"-h", "--help"};
        QTest::newRow("help beside a table") << QStringList{"--help", "--csv"};
        QTest::newRow("version beside a table") << QStringList{"--rolls", "40", "--version"};
        QTest::newRow("help and version") << QStringList{"--version", "--help"};
    }
    void badInput() {
        QFETCH(QStringList, arguments);
        const Run r = run(arguments);
        // Nothing may reach standard output, or a reader of the CSV could take a partial table for
        // a result. The message goes to the error stream under the program's name.
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.empty());
        QVERIFY(r.err.starts_with("parking-theory: "));
    }

    void distributionsAsCsv() {
        const Run r = run({"--rolls", "40", "--csv"});
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.empty());
        const auto rows = lines(r.out);
        QCOMPARE(rows.front(), std::string("policy,moves,probability"));
        // The header, then 41 rows for each of five policies, since 40 rolls can count 0 to 40
        // moves: 1 + 205 = 206.
        QCOMPARE(rows.size(), std::size_t{1 + 5 * 41});
        // Every number reads back to exactly the double that was computed.
        const theory::ExactResults exact = theory::exactResults(40);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto c = cells(rows[i]);
            QCOMPARE(c.size(), std::size_t{3});
            // The rows run policy by policy in the order of the enum, and by moves within each.
            // Row 42 gives 41 / 41 = 1, the second policy, and 41 % 41 = 0 moves.
            const auto policy = static_cast<theory::Policy>((i - 1) / 41);
            QCOMPARE(c[0], std::string(theory::policyName(policy)));
            const int moves = std::stoi(c[1]);
            QCOMPARE(moves, static_cast<int>((i - 1) % 41));
            // Exactly: QCOMPARE would let doubles differ in their last digits.
            const double read = std::strtod(c[2].c_str(), nullptr);
            QVERIFY2(read ==
                         exact.distribution(policy).probability[static_cast<std::size_t>(moves)],
                     rows[i].c_str());
        }
    }

    void comparisonAsCsv() {
        const Run r = run({"--compare", "--csv", "--rolls=3"});
        QCOMPARE(r.status, 0);
        const auto rows = lines(r.out);
        QCOMPARE(rows.size(), std::size_t{5});
        QCOMPARE(rows[0], std::string("policy,fixed_more,equal,free_more"));
        // There is no row for the fixed bays, because each row compares one free rule with them:
        // four rules and the header make five lines.
        QCOMPARE(cells(rows[1])[0], std::string("free-left"));
        QCOMPARE(cells(rows[4])[0], std::string("free-best"));
        // Three rolls, lanes filled from the left: 35/108, 16/27, 1/12.
        QCOMPARE(std::strtod(cells(rows[1])[3].c_str(), nullptr), 1.0 / 12);
        const theory::ExactResults exact = theory::exactResults(3);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // Row 0 is the header, so row i belongs to comparison i - 1, and the library's order
            // must be the printed order.
            const theory::Comparison& c = exact.comparisons[i - 1];
            const auto read = cells(rows[i]);
            // Plain equality again, so the printed digits must read back to the very same double.
            QVERIFY(std::strtod(read[1].c_str(), nullptr) == c.fixedMore);
            QVERIFY(std::strtod(read[2].c_str(), nullptr) == c.equal);
            QVERIFY(std::strtod(read[3].c_str(), nullptr) == c.freeMore);
        }
    }

    void replayAsCsv() {
        const Run r = run({"--replay", "1,3,1", "--csv"});
        QCOMPARE(r.status, 0);
        // Car 3 parks behind car 1 in the fixed bays and costs the one move there. When car 1 is
        // called again it leaves freely from its fixed bay; in the free lot that costs a move only
        // if car 3 went into the same lane, hence 0 at least and 1 at most.
        QCOMPARE(r.out, std::string("roll,face,fixed,free_least,free_most\n"
                                    "1,1,0,0,0\n2,3,1,0,0\n3,1,1,0,1\n"));
    }

    void simulationAsCsv() {
        const Run r = run({"--simulate", "5000", "--seed", "8", "--csv"});
        QCOMPARE(r.status, 0);
        const auto rows = lines(r.out);
        QCOMPARE(rows.size(), std::size_t{6});
        QCOMPARE(rows[0], std::string("policy,experiments,mean,ci95_low,ci95_high"));
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto c = cells(rows[i]);
            QCOMPARE(c[1], std::string("5000"));
            const double mean = std::stod(c[2]), low = std::stod(c[3]), high = std::stod(c[4]);
            // Strict on both sides: an interval without width, or a mean at one of its ends,
            // fails.
            QVERIFY(low < mean && mean < high);
        }
        // The same request again must give the same text to the last character, so nothing in it
        // may depend on timing.
        QCOMPARE(run({"--simulate", "5000", "--seed", "8", "--csv"}).out, r.out);
    }

    // Taken from a run of this code (20,000 classes of 40 rolls, seed 1), after the
    // simulation's means had been checked against the exact ones: not worked out
    // independently, it pins the random stream. A change to the generator, its seeding, the
    // block size or the use of the rolls changes the means; a change to the interval changes
    // the last two columns.
    void aKnownSimulation() {
        // No --rolls is given, so the 40 rolls behind the expected means come from the default;
        // changing that default breaks this test too.
        const Run r = run({"--simulate", "20000", "--seed", "1", "--csv"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, std::string("policy,experiments,mean,ci95_low,ci95_high\n"
                                    "fixed,20000,15.5693,15.513054472425287,15.625545527574712\n"
                                    "free-left,20000,8.8274000000000008,8.7985927023362756,"
                                    "8.8562072976637243\n"
                                    "free-fewer,20000,6.9693500000000004,6.9378857337866515,"
                                    "7.0008142662133483\n"
                                    "free-random,20000,7.7365500000000003,7.7065569626597705,"
                                    "7.76654303734023\n"
                                    "free-best,20000,6.9693500000000004,6.9378857337866515,"
                                    "7.0008142662133483\n"));
    }

    // A window saves its settings first, then the tables exactly as the command line prints
    // them, so the numbers of both agree to the last digit.
    void whatAWindowSaves() {
        const theory::ExactResults exact = theory::exactResults(3);
        const std::vector<theory::ReplayRow> rows = theory::replay({1, 3, 1});
        // The fields are rolls, experiments, seed and threads. The command line below is given no
        // thread count, so the two texts agree only if the result does not depend on it.
        const theory::SimulationResult simulated = theory::simulate({3, 5000, 8, 2});
        // At three rolls "1,3,1" could also be group 1's counts, so the record is run together.
        const theory::PastedGroups pasted = theory::parseGroups("1班 1 0\n131", 3);
        // A blank line parts each table from the next. The first pasted group brings only its
        // counts, so its faces stay empty; the second brings only its record, so its name stays
        // empty and its counts, 1, 0 and 1, are worked out as in the last replay row. Its faces
        // are quoted because they contain commas.
        QCOMPARE(theory::savedTablesCsv({&exact, &rows, &simulated, &pasted.groups}),
                 "rolls,seed\n3,8\n\n" + run({"--rolls", "3", "--csv"}).out + "\n" +
                     run({"--rolls", "3", "--compare", "--csv"}).out + "\n" +
                     run({"--replay", "1,3,1", "--csv"}).out + "\n" +
                     run({"--rolls", "3", "--simulate", "5000", "--seed", "8", "--csv"}).out +
                     "\ngroup,name,rolls,fixed,free_least,free_most,faces\n"
                     "1,1班,3,1,0,0,\n2,,3,1,0,1,\"1,3,1\"\n");
        // Without a record, a simulation or groups: the settings and the exact tables.
        theory::SimulationResult cancelled = simulated;
        // The figures are still in the copy and its pointer is not null, yet a cancelled
        // simulation must count as none: the seed cell stays empty and no simulation table
        // follows.
        cancelled.cancelled = true;
        QCOMPARE(theory::savedTablesCsv({&exact, nullptr, &cancelled, nullptr}),
                 "rolls,seed\n3,\n\n" + run({"--rolls", "3", "--csv"}).out + "\n" +
                     run({"--rolls", "3", "--compare", "--csv"}).out);
    }

    // Output that goes nowhere must not pass for a result.
    void outputThatCannotBeWritten() {
        // This buffer has no room of its own, so the first character written goes to overflow,
        // whose eof puts the stream into a failed state.
        struct Full : std::streambuf {
            int overflow(int) override { return traits_type::eof(); }
        } full;
        std::ostream out(&full);
        std::ostringstream err;
        // The arguments are valid, so the status is 1 and not the 2 of a refusal. The error stream
        // still works and carries the message.
        QCOMPARE(runCommandLine({"--rolls", "2", "--csv"}, out, err), 1);
        QVERIFY(err.str().starts_with("parking-theory: "));
        QVERIFY(err.str().find("書き出せません") != std::string::npos);
    }

    void severalTablesInOneRun() {
        const Run r = run({"--compare", "--replay", "2,2", "--csv"});
        const auto rows = lines(r.out);
        // Five lines of comparison, one blank line, then the replay's header and its two rolls.
        QCOMPARE(rows.size(), std::size_t{5 + 1 + 3});
        QCOMPARE(rows[5], std::string());
        QCOMPARE(rows[6], std::string("roll,face,fixed,free_least,free_most"));
    }

    // Fewer than 30 classes: the readable table says its interval is only a guide.
    void fewClassesAreTold_data() {
        // 29 and 30 lie on either side of the limit, and 2 is the fewest classes the option
        // accepts.
        QTest::addColumn<QString>("classes");
        QTest::addColumn<bool>("told");
        QTest::newRow("2") << "2" << true;
        QTest::newRow("29") << "29" << true;
        QTest::newRow("30") << "30" << false;
    }
    void fewClassesAreTold() {
        QFETCH(QString, classes);
        QFETCH(bool, told);
        const Run r = run({"--rolls", "5", "--simulate", classes});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out.find("95 % 信頼区間はおよその目安です") != std::string::npos, told);
        // The label of the lower end is there in every case. Without this check the row for 30
        // would also pass if the table were missing altogether.
        QVERIFY(r.out.find("95 % 信頼区間の下限") != std::string::npos);
    }

    void anUnknownOptionIsNamed() {
        // One letter short of --rolls: it must not be taken as an abbreviation, and the message
        // repeats it as typed.
        const Run r = run({"--roll", "40"});
        QCOMPARE(r.status, 2);
        QCOMPARE(r.err, std::string("parking-theory: 不明なオプションです: --roll\n"
                                    "（使い方は parking-theory --help）\n"));
        QVERIFY(r.out.empty());
    }

    void readableTablesAreJapanese() {
        const Run distributions = run({"--rolls", "2"});
        QCOMPARE(distributions.status, 0);
        QVERIFY(distributions.out.find("どかし回数") != std::string::npos);
        QVERIFY(distributions.out.find("平均") != std::string::npos);
        // Two rolls: the fixed lot pays once with probability 1/6.
        QVERIFY(distributions.out.find("16.6667 %") != std::string::npos);
        const Run replay = run({"--replay", "1,3,1"});
        QVERIFY(replay.out.find("固定しない・最多") != std::string::npos);
        // Not one comma, so the readable table is not CSV and does not echo the faces as they were
        // typed.
        QVERIFY(replay.out.find(',') == std::string::npos);
    }

    // The program itself: its exit status and what goes to which stream. With options it
    // never opens a window, so it runs without any display.
    void theProgram_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outStart"); // empty: nothing on standard output
        // Only the start of the output is compared, so 5/6 is cut after four decimals.
        QTest::newRow("distributions") << QStringList{"--rolls", "2", "--csv"} << 0
                                       << "policy,moves,probability\nfixed,0,0.8333";
        QTest::newRow("a face out of range") << QStringList{"--replay", "1,7"} << 2 << "";
        QTest::newRow("an unknown option") << QStringList{"--frobnicate"} << 2 << "";
        QTest::newRow("help") << QStringList{"--help"} << 0
                              << "使い方: parking-theory [--rolls N] [--compare]";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "使い方: parking-theory";
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << "parking-theory " PARKING_VERSION "\n";
        QTest::newRow("an option twice") << QStringList{"--compare", "--compare"} << 2 << "";
    }
    void theProgram() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, outStart);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A Qt program that opens a graphical application with an unknown platform aborts, so a
        // run that tried to would fail the checks below.
        environment.insert("QT_QPA_PLATFORM", "no-such-platform");
        environment.remove("DISPLAY");
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(PARKING_THEORY_PROGRAM), arguments);
        // False after 60 seconds, and also if the program could not be started.
        QVERIFY(program.waitForFinished(60000));
        // Checked first, because the exit code means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        // The check of the start alone would let more text follow the version.
        if (arguments == QStringList{"--version"})
            QCOMPARE(out, outStart); // the one line and nothing else
        if (outStart.isEmpty()) {
            QVERIFY(out.isEmpty());
            QVERIFY(err.startsWith(QStringLiteral("parking-theory: ")));
        } else {
            QVERIFY2(out.startsWith(outStart), qPrintable(out.left(80)));
            QVERIFY(err.isEmpty());
        }
    }

    // A reader that has gone (`| head` that has read its fill): the program is told by a failed
    // write, not killed by SIGPIPE, and says so. The child gets SIGPIPE's default action, as
    // from a shell, whatever this test's runner does with it.
    void aClosedPipe_data() {
        QTest::addColumn<QStringList>("arguments");
        // This makes 1 + 5 * 201 = 1006 lines. The help is far shorter and may fit in a stream's
        // buffer, where a failed write shows only on a flush.
        QTest::newRow("distributions") << QStringList{"--rolls", "200", "--csv"};
        QTest::newRow("the help") << QStringList{"--help"};
    }
    void aClosedPipe() {
        QFETCH(QStringList, arguments);
        int out[2];
        QVERIFY(pipe(out) == 0);
        // Closed before the child exists, so its very first write finds no reader and the result
        // does not hang on timing.
        close(out[0]);
        // A file rather than a second pipe: the child can write its message without anyone reading
        // at the same time.
        QTemporaryFile err;
        QVERIFY(err.open());
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&files, err.handle(), STDERR_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        // The set takes effect only with the flag set on the next line. An ignored signal stays
        // ignored in a new program, so under a runner that ignores SIGPIPE a child that does not
        // handle it would pass unnoticed.
        posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        std::vector<std::string> words{PARKING_THEORY_PROGRAM};
        for (const QString& a : arguments)
            words.push_back(a.toStdString());
        // These pointers lead into the strings of words, so they are taken only once that vector
        // is complete: a later push_back could move the strings. The list must end with a null
        // pointer.
        std::vector<char*> argv;
        for (std::string& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        // posix_spawn returns its error number. It is checked only after the clean-up below,
        // because a failing QCOMPARE leaves the function at once.
        const int spawned =
            posix_spawn(&child, PARKING_THEORY_PROGRAM, &files, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
        close(out[1]);
        QCOMPARE(spawned, 0);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // The exit status can be read only if the child ended by itself; otherwise the message
        // names the signal, which is how a death by SIGPIPE would show.
        QVERIFY2(WIFEXITED(status),
                 WIFSIGNALED(status)
                     ? qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status)))
                     : "did not exit");
        QCOMPARE(WEXITSTATUS(status), 1);
        // The child wrote through a duplicate of this handle and so moved the shared file
        // position; reading has to go back to the start.
        err.seek(0);
        const QString message = QString::fromUtf8(err.readAll());
        QVERIFY2(message.startsWith(QStringLiteral("parking-theory: 結果を書き出せませんでした")),
                 qPrintable(message));
    }

    // A full disk: the tables cannot be written, and the program says so.
    void aFullDisk_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("distributions") << QStringList{"--rolls", "200", "--csv"};
        QTest::newRow("the help") << QStringList{"--help"};
        QTest::newRow("the version") << QStringList{"--version"};
    }
    void aFullDisk() {
        QFETCH(QStringList, arguments);
        // Every write to this device fails for want of space, though opening it succeeds. Where it
        // does not exist the test fails rather than being skipped.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QFAIL("no /dev/full on this system");
        QProcess program;
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
        program.start(QStringLiteral(PARKING_THEORY_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // The same status and message as for a closed pipe: the program treats both as output that
        // could not be written.
        QCOMPARE(program.exitCode(), 1);
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(err.startsWith(QStringLiteral("parking-theory: 結果を書き出せませんでした")),
                 qPrintable(err));
    }
};

// Runs the tests under a QCoreApplication, so this test needs no display either.
QTEST_GUILESS_MAIN(TheoryCommandLineTest)
#include "theory_command_line_test.moc"
