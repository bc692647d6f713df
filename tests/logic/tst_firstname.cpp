// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "pupils/logic/ClassOrder.h"
#include "pupils/logic/FirstName.h"

// Checks how a pupil's first name is typed, judged and sorted. Names are plain strings: a key code
// or the label of an on-screen key goes in with the current name and the new name comes out, so a
// whole entry is tested by feeding each result into the next call. The same rules must hold for
// both ways of typing, and a separate check decides whether the typed name may stand. The last
// part sorts pupil profiles in place by that name.
class TestFirstName : public QObject {
    Q_OBJECT
private slots:
    // Key codes carry no case, so the capitals in the expected names come from the function alone:
    // J, O, hyphen, E, L must give "Jo-El".
    void keysBuildTheName_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("name");
        QTest::newRow("capital first, small after") << QList<int>{Qt::Key_L, Qt::Key_Eacute, Qt::Key_A} << "Léa";
        QTest::newRow("capital after a hyphen")
            << QList<int>{Qt::Key_J, Qt::Key_O, Qt::Key_Minus, Qt::Key_E, Qt::Key_L} << "Jo-El";
        QTest::newRow("no hyphen to start") << QList<int>{Qt::Key_Minus, Qt::Key_A} << "A";
        QTest::newRow("no two joiners") << QList<int>{Qt::Key_A, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_B} << "A-B";
        QTest::newRow("backspace takes the last off") << QList<int>{Qt::Key_A, Qt::Key_B, Qt::Key_Backspace} << "A";
        QTest::newRow("backspace on nothing") << QList<int>{Qt::Key_Backspace} << "";
        QTest::newRow("digits and signs are not names") << QList<int>{Qt::Key_1, Qt::Key_A, Qt::Key_multiply} << "A";
        QTest::newRow("cedilla") << QList<int>{Qt::Key_F, Qt::Key_R, Qt::Key_A, Qt::Key_N, Qt::Key_Ccedilla} << "Franç";
    }
    void keysBuildTheName()
    {
        QFETCH(QList<int>, keys);
        QString name;
        for (int key : keys)
            name = typeIntoFirstName(name, key);
        QTEST(name, "name");
    }

    // The last four presses go past the limit and must change nothing. A full name refuses a
    // letter but can still be shortened by the erase key.
    void nameStopsAtItsLongest()
    {
        QString name;
        for (int i = 0; i < firstNameLongest + 4; ++i)
            name = typeIntoFirstName(name, Qt::Key_A);
        QCOMPARE(name.size(), firstNameLongest);
        QCOMPARE(tapIntoFirstName(name, "b"), name);
        QCOMPARE(tapIntoFirstName(name, "⌫").size(), firstNameLongest - 1);
    }

    void screenKeysTypeLikeTheKeyboard()
    {
        // The innermost call runs first: "M", then "Ma", then "Maï".
        QCOMPARE(tapIntoFirstName(tapIntoFirstName(tapIntoFirstName("", "m"), "a"), "ï"), QString("Maï"));
        QCOMPARE(tapIntoFirstName("Ana", "OK"), QString("Ana"));
    }

    // A class list as a teacher reads it: accents and case do not push a name to the end.
    void pupilsAreListedAsAFrenchClassList()
    {
        QList<Profile> pupils;
        // "émile" is the telling entry: by raw character code its é comes after Z, which would put
        // it last.
        for (const char* name : {"Lucas", "Léa", "émile", "Zoé", "Elsa"}) {
            Profile pupil;
            pupil.firstName = QString::fromUtf8(name);
            pupils.append(pupil);
        }
        sortAsAClassList(pupils);
        QStringList names;
        for (const Profile& p : pupils)
            names << p.firstName;
        QCOMPARE(names, (QStringList{"Elsa", "émile", "Léa", "Lucas", "Zoé"}));
    }

    void completeNameEndsWithALetter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("complete");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a letter") << "A" << true;
        QTest::newRow("ends with a hyphen") << "Jo-" << false;
        QTest::newRow("joined name") << "Jo-El" << true;
    }
    void completeNameEndsWithALetter()
    {
        QFETCH(QString, name);
        QTEST(firstNameIsComplete(name), "complete");
    }
};

QTEST_APPLESS_MAIN(TestFirstName)
#include "tst_firstname.moc"
