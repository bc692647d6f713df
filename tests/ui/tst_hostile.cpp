// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a school's shared folder or a careless copy can put in place of a bank: the game shows
// its panel naming the file and goes on, the checker says what is wrong, and neither hangs.
// Also the user's own banks, and the automation mode held to its word (waits, paths, memory).
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "app/DataFolder.h"
#include "app/Services.h"
#include "kit/Parts.h"
#include "sentence/logic/BankChecker.h"
#include "tests/ui/support/AppHarness.h"

namespace {
// A reader that opens a FIFO nobody writes to blocks for good, which makes this the plainest way
// to hang a program. The file is only created here, and no writer ever comes.
bool makeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }

// Creating a device node takes root's rights, so for an ordinary user mknod fails, the answer is
// false and the row is skipped.
bool makeDevice(const QString& path)
{
    // Major 1, minor 5 is the kernel's zero device: reading it never reaches an end, so a reader
    // that waits for the end of the file would fill the memory.
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0644, makedev(1, 5)) == 0;   // as /dev/zero
}

// A bank standing where the verb hunt reads its level 1, made as `kind` says, with a folder
// outside the data folder beside it. False when this machine cannot make it.
bool putInPlaceOfTheBank(const QString& kind, const QString& data, const QString& outside)
{
    const QString bank = data + QStringLiteral("/1/niv1.xml");
    QDir().mkpath(data + QStringLiteral("/1"));
    // Written for each kind, though only the links out use it. The sentence is a valid one, so a
    // game that followed the link would show it instead of the panel.
    writeFile(outside, QStringLiteral("niv1.xml"), bankXml({QStringLiteral("Le secret +dort+.")}));
    if (kind == QLatin1String("fifo"))
        return makeFifo(bank);
    if (kind == QLatin1String("device"))
        return makeDevice(bank);
    if (kind == QLatin1String("link to a device"))
        return QFile::link(QStringLiteral("/dev/zero"), bank);
    if (kind == QLatin1String("link outside"))
        return QFile::link(outside + QStringLiteral("/niv1.xml"), bank);
    // With data at "tmp/data" the target lies in "tmp/data-old". A test that only asks whether the
    // target starts with the data folder's path would accept it; the folder's end has to be
    // compared too.
    if (kind == QLatin1String("link into a sibling")) {
        // "data-old" begins as "data" does: read as text alone, its path would seem inside.
        const QString sibling = data + QStringLiteral("-old");
        return writeFile(sibling, QStringLiteral("niv1.xml"), bankXml({QStringLiteral("Le secret +dort+.")}))
            && QFile::link(sibling + QStringLiteral("/niv1.xml"), bank);
    }
    // The folder made by mkpath above must go first, since a link cannot be created over an
    // existing path. Here niv1.xml itself is an ordinary file: only its parent folder is a link.
    if (kind == QLatin1String("folder linked outside"))
        return QDir(data + QStringLiteral("/1")).removeRecursively() && QFile::link(outside, data + QStringLiteral("/1"));
    if (kind == QLatin1String("directory"))
        return QDir().mkpath(bank);
    // Owner write alone leaves no read right, but root reads whatever the mode says. The access
    // call checks that the right is really missing and gives false under root, so the row is
    // skipped there.
    if (kind == QLatin1String("unreadable"))
        return writeFile(data, QStringLiteral("1/niv1.xml"), bankXml({QStringLiteral("Il +dort+.")}))
            && QFile::setPermissions(bank, QFileDevice::WriteOwner)
            && ::access(QFile::encodeName(bank).constData(), R_OK) != 0;
    // The link names its own path, so resolving it goes round until the system gives up with an
    // error. Nothing can ever be read through it.
    if (kind == QLatin1String("link loop"))
        return QFile::link(bank, bank);
    if (kind == QLatin1String("oversized")) {
        // Resizing an empty file gives 5 MiB without writing any content. That is over the 4 MiB
        // the expected message allows, so the size alone is enough to refuse it.
        QFile file(bank);
        return file.open(QIODevice::WriteOnly) && file.resize(5 * 1024 * 1024);
    }
    // 262144 words of three letters with their spaces make 1048575 characters, about 1 MiB. The
    // file stays under the size limit, so it is the limit on one entry, 60 words or 600 signs,
    // that has to catch it.
    if (kind == QLatin1String("huge entry"))
        return writeFile(data, QStringLiteral("1/niv1.xml"),
                         bankXml({QStringList(262144, QStringLiteral("mot")).join(QLatin1Char(' ')) + QStringLiteral(" +dort+.")}));
    // The entity is used but declared nowhere. The next kind declares it with a target outside the
    // file, and the checker has a different message for each.
    if (kind == QLatin1String("undefined entity"))
        return writeFile(data, QStringLiteral("1/niv1.xml"), "<phrases><phrase>Il +dort+ &xxe;.</phrase></phrases>");
    // The declaration points at a local system file. The expected message quotes that target as
    // written, and the panel must come up as for the other kinds, with no sentence shown.
    if (kind == QLatin1String("external entity"))
        return writeFile(data, QStringLiteral("1/niv1.xml"),
                         "<!DOCTYPE phrases [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>\n"
                         "<phrases><phrase>Il +dort+ &xxe;.</phrase></phrases>");
    // 60000 opening and closing tags take about 420 kB, well under the size limit, so the depth is
    // what gets reported. A reader that recurses once per level could exhaust its stack on it.
    if (kind == QLatin1String("deep nesting"))
        return writeFile(data, QStringLiteral("1/niv1.xml"),
                         "<phrases>" + QByteArray("<a>").repeated(60000) + "Le chat +dort+." + QByteArray("</a>").repeated(60000)
                             + "</phrases>");
    // Each entity repeats the one before it ten times: lol0 is 3 characters, lol1 is 30, and lol9
    // would be 3 × 10^9. The file itself stays tiny, so its size gives no warning and the
    // expansion has to be bounded.
    if (kind == QLatin1String("billion laughs")) {
        QByteArray laughs = "<!DOCTYPE phrases [<!ENTITY lol0 \"lol\">";
        // The first arg fills %1 with the level and the second fills %2 with ten references to the
        // level below. Level 1 thus declares lol1 as ten times "&lol0;".
        for (int level = 1; level <= 9; ++level)
            laughs += QStringLiteral("<!ENTITY lol%1 \"%2\">").arg(level).arg(QStringLiteral("&lol%1;").arg(level - 1).repeated(10)).toUtf8();
        return writeFile(data, QStringLiteral("1/niv1.xml"), laughs + "]>\n<phrases><phrase>&lol9; +dort+.</phrase></phrases>");
    }
    // U+FFFF is not a character XML allows, even written as a reference, so this fails although
    // each byte of the file is plain ASCII.
    if (kind == QLatin1String("forbidden character reference"))
        return writeFile(data, QStringLiteral("1/niv1.xml"), "<phrases><phrase>Il +dort+&#xFFFF;.</phrase></phrases>");
    // The hexadecimal escape ends at the full stop, which is not a hexadecimal digit. A letter
    // from a to f or a digit in its place would be taken into the escape and change the byte.
    if (kind == QLatin1String("control character"))
        return writeFile(data, QStringLiteral("1/niv1.xml"), "<phrases><phrase>Il +dort+\x07.</phrase></phrases>");
    if (kind == QLatin1String("UTF-16") || kind == QLatin1String("UTF-16 with a byte order mark")) {
        const QString text = QStringLiteral("<phrases><phrase>Il +dort+.</phrase></phrases>");
        // utf16() gives 16-bit units in the machine's own byte order, hence two bytes for each
        // unit of size(). The mark FF FE added below announces little-endian, so the two agree on
        // a little-endian machine.
        const QByteArray wide(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        // Without the mark nothing at the head of the file announces the encoding, yet both forms
        // must lead to the same message.
        return writeFile(data, QStringLiteral("1/niv1.xml"), kind == QLatin1String("UTF-16") ? wide : "\xFF\xFE" + wide);
    }
    // The XML is correct and the file can be read, but one sentence has no marked verb, one has an
    // empty mark and one a lone plus sign. With nothing left to ask, the game must treat the bank
    // as a broken one.
    if (kind == QLatin1String("no entry a game may ask"))
        return writeFile(data, QStringLiteral("1/niv1.xml"),
                         bankXml({QStringLiteral("Le chat dort."), QStringLiteral("++"), QStringLiteral("+")}));
    // Byte EA is "ê" in Latin-1. In UTF-8 it opens a three-byte sequence, and the "t" after it
    // cannot continue one, so the text is invalid although the header claims UTF-8.
    if (kind == QLatin1String("bad encoding"))
        return writeFile(data, QStringLiteral("1/niv1.xml"),
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<phrases>\n<phrase>Les for\xEAts +dorment+.</phrase>"
                         "</phrases>");
    // A kind that matches no branch ends here and its row is skipped, not failed: the strings in
    // the data table must be spelled exactly as in the tests above.
    return false;
}

// Runs the checker as the command line would, but into a string. Its status goes out through the
// pointer, which must not be null; 1 is what the tests expect for a broken bank.
QString checkerReport(const QString& data, int* status)
{
    QString report;
    QTextStream out(&report);
    *status = runBankCheck(data, out);
    return report;
}

// The real application on the manual clock over the banks a folder list serves, as the program
// builds it: the user's folder over the shipped one.
struct OnFolders {
    // The order of these members matters. They are destroyed from last to first, so the driver
    // goes before the application it drives, and both before the platform they were built on.
    Platform platform;
    std::unique_ptr<AppTimeline> app;
    std::unique_ptr<Automation> driver;
    explicit OnFolders(const QStringList& folders)
    {
        const QString source = QStringLiteral(PHRASELLO_SOURCE_DIR);
        // dataDir stays empty because the loader passed as files decides where banks come from. On
        // the manual clock, time moves only when a wait command asks for it.
        buildPlatform(platform, {
            .stage = {1024, 768},
            .manualClock = true,
            .assetsDir = source + QStringLiteral("/assets"),
            .dataDir = {},
            .recordSoundsOnly = true,
            .openLinksInSystem = false,
            .seed = 1,
            .files = std::make_unique<DataFolderLoader>(folders),
        });
        app = std::make_unique<AppTimeline>(platform, AppTimeline::StartSettings{});
        driver = std::make_unique<Automation>(*app, platform);
        app->start();
    }
    // The body of a destructor runs before the members are destroyed, so the running tweens are
    // stopped while the objects they may act on still exist.
    ~OnFolders() { platform.tweens->killAll(); }
    // The answer is "ok" when an action command succeeds, and a line beginning with "error" when
    // it is refused.
    QString run(const QString& command) { return driver->execute(command); }
};

// From the menu to the verb hunt's first question, or its panel.
bool startVerbHunt(AppHarness& h)
{
    // Stops at the first step that fails, so the caller's QVERIFY reports it before any check on
    // the screen that should have followed.
    if (!h.enterGame(1) || !h.tap(QStringLiteral("options.btValider")))
        return false;
    h.wait(2);
    return true;
}

// Frames the first block, validates and goes on, as quickly as a pupil can.
bool answerOneQuestion(AppHarness& h)
{
    // Whether the answer is right does not matter here: the first block is always the one framed,
    // and the callers only need the series to advance.
    if (!h.tap(QStringLiteral("arrayBlocs.0")))
        return false;
    h.wait(0.3);
    if (!h.tap(QStringLiteral("btValider")))
        return false;
    h.wait(0.6);
    // A correction goes on at a tap anywhere, so this point need not lie on a button. The 1.6
    // seconds that follow let the next question come in before the next call looks for its blocks.
    h.tapAt(20, 400);
    h.wait(1.6);
    return true;
}
}

// Most cases give the harness a temporary data folder, spoil one file in it and play up to the
// panel. Those about the teacher's own banks use OnFolders instead, since they need two folders
// one over the other, and share home_.
class HostileTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each of its data rows, so the variable is
    // set before userDataFolder() or bankFolders() is asked for a path.
    void init()
    {
        // The user's banks are those of a home made for the test, never the machine's.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_.path()));
    }

    // What stands in place of the verb hunt's level-1 bank, and what the checker says of it.
    void brokenBankGivesItsPanelAndItsMessage_data()
    {
        // kind picks the branch of putInPlaceOfTheBank. said is a fragment looked for in the
        // checker's report, not the whole line.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("named pipe") << "fifo" << "c'est un tube nommé (FIFO), pas un fichier ordinaire";
        QTest::newRow("device node") << "device" << "c'est un périphérique (mode caractère), pas un fichier ordinaire";
        QTest::newRow("link to a device") << "link to a device" << "mène hors des dossiers de données (vers /dev/zero)";
        // The fragment stops before the target, because the temporary folder has a different name
        // at each run.
        QTest::newRow("link out of the data folder") << "link outside" << "mène hors des dossiers de données (vers ";
        QTest::newRow("link into a sibling named alike") << "link into a sibling" << "mène hors des dossiers de données (vers ";
        QTest::newRow("game folder linked outside") << "folder linked outside" << "mène hors des dossiers de données";
        QTest::newRow("directory") << "directory" << "c'est un dossier, pas un fichier";
        QTest::newRow("unreadable") << "unreadable" << "le fichier ne peut pas être lu (droits insuffisants)";
        QTest::newRow("link to itself") << "link loop" << "c'est un lien qui ne mène à aucun fichier";
        QTest::newRow("oversized") << "oversized" << "le fichier pèse 5,0 Mo, plus que les 4,0 Mo permis";
        QTest::newRow("huge entry") << "huge entry" << "Cette phrase a plus de 60 mots ou de 600 signes";
        QTest::newRow("undefined entity") << "undefined entity" << "l'entité &xxe; n'est pas définie";
        QTest::newRow("external entity") << "external entity" << "l'entité &xxe; renvoie hors du fichier (file:///etc/passwd)";
        QTest::newRow("bad encoding") << "bad encoding"
                                      << "à la ligne 3, colonne 16 : le fichier n'est pas en UTF-8 (l'octet 0xEA n'y a pas de "
                                         "sens) : enregistrez le fichier en UTF-8";
        QTest::newRow("deep nesting") << "deep nesting" << "les balises sont imbriquées sur plus de 16 niveaux";
        QTest::newRow("billion laughs") << "billion laughs" << "l'entité &lol9; se développerait en un texte bien trop long";
        QTest::newRow("forbidden character reference")
            << "forbidden character reference" << "la référence &#xFFFF; ne désigne aucun caractère permis";
        QTest::newRow("control character") << "control character"
                                           << "un caractère de contrôle invisible (code 7, U+0007) se trouve à cet endroit";
        const char* wide = "le fichier est enregistré en UTF-16 ou en UTF-32 : enregistrez le fichier en UTF-8";
        QTest::newRow("UTF-16") << "UTF-16" << wide;
        QTest::newRow("UTF-16 with a byte order mark") << "UTF-16 with a byte order mark" << wide;
        QTest::newRow("no entry a game may ask") << "no entry a game may ask" << "3 phrases, dont 3 laissées de côté par les jeux";
    }
    void brokenBankGivesItsPanelAndItsMessage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        QTemporaryDir tmp;
        // The two folders are neighbours under one temporary folder: a link to outside really
        // leaves the data folder, and everything is still removed at the end of the row.
        const QString data = tmp.filePath(QStringLiteral("data")), outside = tmp.filePath(QStringLiteral("outside"));
        if (!putInPlaceOfTheBank(kind, data, outside))
            QSKIP("this machine cannot make that file (a device needs root; root reads whatever the rights say)");

        HarnessOptions o;
        o.dataDir = data;
        AppHarness h(o);
        QVERIFY(startVerbHunt(h));
        // 6 is the verb hunt's question screen. The game gets there even without a bank and shows
        // the panel in place of a sentence; the tap below then leads back to the menu, screen 2.
        QCOMPARE(h.screen(), 6);
        QVERIFY(h.obj(QStringLiteral("erreurPanel")));
        QCOMPARE(h.obj(QStringLiteral("erreurPanel"))->assetClass(), QStringLiteral("XMLErrror"));
        QCOMPARE(h.text(QStringLiteral("erreurPanel.fichiers")), QStringLiteral("Fichier illisible : 1/niv1.xml"));
        QVERIFY(!h.obj(QStringLiteral("clipPhrase")));
        h.tapAt(500, 400);
        h.wait(0.5);
        QCOMPARE(h.screen(), 2);

        int status = 0;
        // The checker reads the same folder the game has just refused, so the two are held to the
        // same verdict on the same file.
        const QString report = checkerReport(data, &status);
        QCOMPARE(status, 1);
        // Only the start of the report is printed on failure, to keep the test's output readable.
        QVERIFY2(report.contains(QStringLiteral("1/niv1.xml")) && report.contains(said), qPrintable(report.left(1500)));
    }

    // One chosen category of three unreadable: its name and its file, and the game goes on.
    void missingCategoryPanelNamesItsFile()
    {
        QTemporaryDir tmp;
        for (int c : {1, 4})
            writeFile(tmp.path(), QStringLiteral("2/%1.xml").arg(c),
                      bankXml({QStringLiteral("Il mange +une pomme+."), QStringLiteral("Il dort.")}, QStringLiteral("oui")));
        // The pipe stands for category 2, between two banks that can be read. A game that tried to
        // open it would block here instead of failing a check.
        QVERIFY(makeFifo(tmp.filePath(QStringLiteral("2/2.xml"))));
        HarnessOptions o;
        o.dataDir = tmp.path();
        AppHarness h(o);
        QVERIFY(h.enterGame(2));
        QVERIFY(h.tap(QStringLiteral("options.btValider")));
        h.wait(2);
        // This panel differs from the one of the verb hunt: other categories are left, so the tap
        // drops category 2 from play instead of giving up the game.
        QCOMPARE(h.obj(QStringLiteral("erreurPanel"))->assetClass(), QStringLiteral("XMLError2"));
        QCOMPARE(h.text(QStringLiteral("erreurPanel.info")), QStringLiteral("Attribut."));
        QCOMPARE(h.text(QStringLiteral("erreurPanel.fichiers")), QStringLiteral("Fichier illisible : 2/2.xml"));
        h.tapAt(500, 400);
        h.wait(0.5);
        QCOMPARE(h.app().category(2).inPlay, (QList<int>{1, 4}));
    }

    // The verb hunt asks the entries the checker finds no error in, and only those.
    void verbHuntLeavesOutTheEntriesWithErrors()
    {
        QTemporaryDir tmp;
        // Of the five entries, the first has no verb marked, the third has an empty mark and the
        // fourth has two verbs, which level 1 does not ask. Two remain.
        QVERIFY(writeFile(tmp.path(), QStringLiteral("1/niv1.xml"),
                          bankXml({QStringLiteral("Le chat dort."), QStringLiteral("Le chat +dort+."), QStringLiteral("++"),
                                   QStringLiteral("Il +mange+ et +boit+."), QStringLiteral("Le chien +aboie+.")})));
        HarnessOptions o;
        o.dataDir = tmp.path();
        AppHarness h(o);
        QVERIFY(startVerbHunt(h));
        QVERIFY(h.obj(QStringLiteral("clipPhrase")));
        QStringList asked = h.app().loading().arrayExercice;
        // Sorted so that the comparison does not depend on the order in which the sentences were
        // drawn. Capitals sort before small letters, which puts "rien" last.
        asked.sort();
        QCOMPARE(asked, (QStringList{"Le chat +dort+.", "Le chien +aboie+.", "rien"}));
        // The series is cut to the sentences that remain: "rien" is in the list but does not count
        // as a question.
        QCOMPARE(h.app().chrome().nbQuestions, 2);
    }

    // A lab bank whose every entry has a wrong code is named in the panel like a missing one.
    void categoryWithNothingToAskIsNamedInThePanel()
    {
        QTemporaryDir tmp;
        // Categories 1, 3 and 5 get codes made from their own number, such as 31 and 32 for
        // category 3. Category 2 gets 13 and 7 instead, so each of its entries is left out
        // although the file reads well.
        for (int c : {1, 2, 3, 5})
            QVERIFY(writeFile(tmp.path(), QStringLiteral("3/%1.xml").arg(c),
                              bankXml({QStringLiteral("+Le_chat+ dort sur le lit./%1").arg(c == 2 ? 13 : c * 10 + 1),
                                       QStringLiteral("+Le_chien+ aboie./%1").arg(c == 2 ? 7 : c * 10 + 2)},
                                      QStringLiteral("oui"))));
        HarnessOptions o;
        o.dataDir = tmp.path();
        AppHarness h(o);
        QVERIFY(h.enterGame(3));
        QVERIFY(h.tap(QStringLiteral("options.btValider")));
        h.wait(2);
        QVERIFY(h.obj(QStringLiteral("erreurPanel")));
        QCOMPARE(h.obj(QStringLiteral("erreurPanel"))->assetClass(), QStringLiteral("XMLError2"));
        QCOMPARE(h.text(QStringLiteral("erreurPanel.fichiers")), QStringLiteral("Fichier illisible : 3/2.xml"));
        h.tapAt(500, 400);
        h.wait(0.5);
        QCOMPARE(h.app().category(3).inPlay, (QList<int>{1, 3, 5}));
    }

    // A link no person wrote is never handed to the system, and the log says why a button is gone.
    void overlongLinkIsLeftOutAndLogged()
    {
        QTemporaryDir tmp;
        QVERIFY(writeFile(tmp.path(), QStringLiteral("apropos.xml"),
                          "<apropos><liens mail='prof@ecole.fr' bluesky='https://bsky.example/" + QByteArray(100000, 'a')
                              + "'/><application titre='Phrasello'>Soi-même.</application></apropos>"));
        HarnessOptions o;
        o.dataDir = tmp.path();
        AppHarness h(o);
        QStringList opened;
        // Replaces the call that hands links to the system: the test records them and nothing is
        // opened on the machine.
        h.platform().openUrl = [&opened](const QString& url) { opened.append(url); };
        // The message must be announced before the tap that causes it, and the test fails if it
        // never comes. The address counts 21 characters before the 100000 letters, hence 100021;
        // the dot in the pattern accepts whatever separates the thousands.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^apropos\\.xml : le lien bluesky de <liens> "
                                                                             "compte 100.021 signes, plus que les 2.000 permis")));
        QVERIFY(h.tap(QStringLiteral("menuTop.btAbout")));
        h.wait(0.5);
        QVERIFY(!h.obj(QStringLiteral("about.btBS"))->isVisible());
        // The hidden button is still found by its path and the tap still succeeds, so the list
        // below proves that the tap opened nothing.
        QVERIFY(h.tap(QStringLiteral("about.btBS")));
        QVERIFY(h.tap(QStringLiteral("about.btMail")));
        QCOMPARE(opened, QStringList{QStringLiteral("mailto:prof@ecole.fr?subject=Phrasello")});
    }

    void brokenCatalogueIsLogged()
    {
        QTemporaryDir tmp;
        QVERIFY(writeFile(tmp.path(), QStringLiteral("apropos.xml"), "<apropos><liens mail='prof@ecole.fr'>"));
        HarnessOptions o;
        o.dataDir = tmp.path();
        AppHarness h(o);
        // The text is 37 characters long and neither tag is closed, so the error is found at its
        // very end.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^apropos\\.xml : le fichier n'est pas du XML "
                                                                             "correct à la ligne 1, colonne 37")));
        QVERIFY(h.tap(QStringLiteral("menuTop.btAbout")));
        h.wait(0.5);
        // The mail address stands complete before the error, yet its button stays hidden: nothing
        // is kept from a file that is not correct to the end.
        QVERIFY(!h.obj(QStringLiteral("about.btMail"))->isVisible());
    }

    void userBanksTakeThePlaceOfTheShippedOnes()
    {
        const QString user = home_.filePath(QStringLiteral("phrasello/dataPhrasello"));
        QCOMPARE(userDataFolder(), user);
        // An empty string stands for a run without --data. The user's folder comes first in the
        // list, and that order is what gives it precedence.
        QCOMPARE(bankFolders(QString()),
                 (QStringList{user, findBesideApplication(QStringLiteral("dataPhrasello"))}));
        // A folder given with --data is read alone.
        QCOMPARE(bankFolders(QStringLiteral("/my/banks")), QStringList{QStringLiteral("/my/banks")});

        QVERIFY(writeFile(user, QStringLiteral("1/niv1.xml"),
                          bankXml({QStringLiteral("La maîtresse +lit+."), QStringLiteral("Le directeur +écrit+.")})));
        // Built only once the bank is written, and from the same list the program would use, so
        // the shipped banks are really there underneath.
        OnFolders game(bankFolders(QString()));
        for (const char* step : {"wait 1", "tap menu.bt01", "wait 1", "tap options.btValider", "wait 2"})
            QCOMPARE(game.run(QLatin1String(step)), QStringLiteral("ok"));
        QCOMPARE(game.app->currentScreen(), 6);
        QStringList sentences = game.app->loading().arrayExercice;
        sentences.sort();
        QCOMPARE(sentences, (QStringList{"La maîtresse +lit+.", "Le directeur +écrit+.", "rien"}));

        // The level the user did not replace still comes from the shipped folder.
        QString report;
        QTextStream out(&report);
        // Here the shipped folder comes first and the user's last, the reverse of the order in
        // bankFolders.
        runBankCheck(findBesideApplication(QStringLiteral("dataPhrasello")), out, user);
        QVERIFY2(report.contains(QStringLiteral("1/niv1.xml, dossier personnel : 2 phrases")), qPrintable(report));
        // The line break in the pattern ties the match to the start of a line, and the colon right
        // after the name shows that level 2 is not marked as coming from the personal folder.
        QVERIFY2(report.contains(QRegularExpression(QStringLiteral("\n1/niv2.xml : \\d+ phrases"))), qPrintable(report));
    }

    // A broken bank in the teacher's folder is named by its full path, with the command that
    // explains it, on the no-data panel and on the missing-categories one; however long the
    // path, the text stands above the invite at the panel's foot.
    void brokenOwnBankIsNamedWhereItLies_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<QString>("panelClass");
        // The verb hunt has nothing else to ask at this level, while the quiz still has its other
        // categories: hence two panels for the same kind of damage.
        QTest::newRow("the verb hunt's level, no data") << "1/niv1.xml" << "menu.bt01" << "XMLErrror";
        QTest::newRow("one category of the function quiz") << "2/1.xml" << "menu.bt02" << "XMLError2";
    }
    void brokenOwnBankIsNamedWhereItLies()
    {
        QFETCH(QString, file);
        QFETCH(QString, menuButton);
        QFETCH(QString, panelClass);
        const QString user = home_.filePath(QStringLiteral("phrasello/dataPhrasello"));
        // The tags are left open. The shipped folder has a correct file of the same name, but the
        // game does not fall back on it: a broken bank of the teacher's own is reported, not
        // silently replaced.
        QVERIFY(writeFile(user, file, "<phrases><phrase>Le chat +dort+."));
        OnFolders game(bankFolders(QString()));
        for (const QString& step : {QStringLiteral("wait 1"), QStringLiteral("tap ") + menuButton, QStringLiteral("wait 1"),
                                    QStringLiteral("tap options.btValider"), QStringLiteral("wait 2")})
            QCOMPARE(game.run(step), QStringLiteral("ok"));
        DisplayObject* panel = game.app->loading().erreurPanel;
        QVERIFY(panel);
        QCOMPARE(panel->assetClass(), panelClass);
        const TextField* files = textPart(panel, QStringLiteral("fichiers"));
        const TextField* invite = textPart(panel, QStringLiteral("invite"));
        QVERIFY(files && invite);
        QCOMPARE(files->text(),
                 QStringLiteral("Votre propre fichier est illisible : ") + user + QLatin1Char('/') + file
                     + QStringLiteral("\nLa commande \u00AB\u00A0phrasello --check-banks\u00A0\u00BB en explique la raison."));
        // Both fields are parts of the same panel, so their positions can be compared directly.
        // The lower edge of the text is its top plus the height it takes once wrapped.
        QVERIFY(files->y() + files->textHeight() <= invite->y());
        // home_ outlives this row, so the broken file must go before another row or test reads the
        // same folder.
        QVERIFY(QFile::remove(user + QLatin1Char('/') + file));
    }

    // Waits are times a series could take; the rest is refused and the session goes on.
    void waitIsRefusedUnlessATime_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("none") << "0" << true;
        QTest::newRow("a question's time") << "30" << true;
        QTest::newRow("an hour") << "3600" << true;
        QTest::newRow("past an hour") << "3601" << false;
        QTest::newRow("a year") << "35791395" << false;
        QTest::newRow("infinity") << "inf" << false;
        QTest::newRow("not a number") << "nan" << false;
        QTest::newRow("negative") << "-1" << false;
        QTest::newRow("a word") << "soon" << false;
    }
    void waitIsRefusedUnlessATime()
    {
        QFETCH(QString, seconds);
        QFETCH(bool, accepted);
        AppHarness h;
        const double before = h.platform().clock->now();
        const QString answer = h.driver().execute(QStringLiteral("wait ") + seconds);
        if (accepted) {
            QCOMPARE(answer, QStringLiteral("ok"));
            QCOMPARE(h.platform().clock->now() - before, seconds.toDouble());
        } else {
            QCOMPARE(answer, QStringLiteral("error usage: wait SECONDS, from 0 to 3600"));
            // A refused wait must not have moved the clock at all, not even by a part of the time
            // asked.
            QCOMPARE(h.platform().clock->now(), before);
        }
        QCOMPARE(h.driver().execute(QStringLiteral("tap menu.bt01")), QStringLiteral("ok"));
    }

    // Every path of a dump finds its own object again, on every screen a series goes through.
    void everyDumpedPathFindsItsObject()
    {
        AppHarness h;
        // A failed check leaves only this lambda: the failure is recorded, and the test goes on to
        // the next screen. The clock stands still between the dump and the searches, so each
        // object can be compared with its own description field by field.
        const auto checkPaths = [&h](const char* where) {
            const QJsonArray tree = QJsonDocument::fromJson(h.driver().dump().toUtf8()).object().value("tree").toArray();
            QVERIFY2(tree.size() > 3, where);
            QSet<QString> seen;
            for (const QJsonValue& node : tree) {
                const QString path = node.toObject().value("path").toString();
                // Two objects sharing a path would make one of them unreachable, since a search by
                // path gives a single object.
                QVERIFY2(!seen.contains(path), qPrintable(QStringLiteral("%1: %2 twice").arg(where, path)));
                seen.insert(path);
                const QJsonObject found = QJsonDocument::fromJson(h.driver().execute("find " + path).toUtf8()).object();
                QVERIFY2(found == node.toObject(), qPrintable(QStringLiteral("%1: %2").arg(where, path)));
            }
        };
        checkPaths("menu");
        QVERIFY(h.enterGame(1));
        checkPaths("options");
        QVERIFY(h.tap(QStringLiteral("options.btValider")));
        h.wait(2);
        checkPaths("question");
        QVERIFY(h.tap(QStringLiteral("arrayBlocs.0")));
        h.wait(0.3);
        QVERIFY(h.tap(QStringLiteral("btValider")));
        h.wait(0.6);
        checkPaths("correction");
        QCOMPARE(h.driver().execute(QStringLiteral("find stage.#999")), QStringLiteral("error unknown path stage.#999"));
    }

    // Removed objects are freed as the clock goes on, not kept until the program ends.
    void removedObjectsAreFreed()
    {
        AppHarness h;
        QVERIFY(h.enterGame(1));
        // A QPointer does not keep its object alive and turns null once the object is destroyed,
        // so it can tell a freed object from one merely taken off the stage.
        const QPointer<DisplayObject> options = h.obj(QStringLiteral("options"));
        QVERIFY(options);
        const QPointer<DisplayObject> button = h.obj(QStringLiteral("options.btValider"));
        QVERIFY(h.tap(QStringLiteral("options.btValider")));
        h.wait(2);
        QVERIFY(!h.obj(QStringLiteral("options")));
        // The line above shows that the options have left the scene; these two show that the page
        // and the button inside it were destroyed as well.
        QVERIFY(!options);
        QVERIFY(!button);
    }

    // A duel after a one-player series starts its counters from zero.
    void duelAfterASeriesStartsFromZero()
    {
        AppHarness h;
        QVERIFY(startVerbHunt(h));
        // Ten answers complete the default series, which must reach its summary for the replay
        // button to exist. By then the one-player counters are no longer at zero.
        for (int q = 0; q < 10; ++q)
            QVERIFY2(answerOneQuestion(h), qPrintable(QStringLiteral("question %1").arg(q + 1)));
        h.wait(3);
        QVERIFY(h.tap(QStringLiteral("bilan.btRejouer")));
        h.wait(1.5);
        QCOMPARE(h.screen(), 5);
        // The second choice of players gives a duel and the first choice of questions gives five,
        // as checked below. Press and release are sent apart, and the button is looked up again
        // for the release.
        for (const char* bt : {"options.boxJoueurs.bt02", "options.boxQuestions.bt01"}) {
            QVERIFY2(h.press(QLatin1String(bt)), bt);
            h.platform().stage->release(h.obj(QLatin1String(bt))->stageBounds().center());
            h.wait(0.4);
        }
        QVERIFY(h.tap(QStringLiteral("options.btValider")));
        h.wait(2);
        // 8 is the duel's screen, where a single player would have reached 6.
        QCOMPARE(h.screen(), 8);
        const QVariantMap fields = h.app().fieldValues();
        QCOMPARE(fields.value("nbQuestions").toInt(), 5);
        // A name absent from the map would also read as 0, so these must stay the names that
        // fieldValues uses.
        for (const char* counter : {"numQuestion1", "numQuestion2", "score1", "score2", "verbes_identifies1", "verbes_erreurs1"})
            QVERIFY2(fields.value(QLatin1String(counter)).toDouble() == 0, counter);
    }

private:
    // One folder for the whole run, deleted with the test object. What one test writes there is
    // still present for the next unless it is removed.
    QTemporaryDir home_;
};

// The application object is created before the test object, as the scenes and their text need one.
// The moc file has to come after the class, because Q_OBJECT is used in a source file and not in a
// header.
QTEST_MAIN(HostileTest)
#include "tst_hostile.moc"
