// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the bank checker can find wrong with a bank or one of its entries.
#include <QList>
#include <QString>

// The games a data folder serves, numbered as their folders.
enum class BankGame { VerbHunt = 1, FunctionQuiz = 2, Lab = 3, ClassHunt = 4, ClauseQuiz = 5 };

struct BankKind {
    BankGame game = BankGame::VerbHunt;
    int number = 1;   // the level for the verb hunt, the category for the other games
};

enum class Severity { Error, Warning };

enum class ProblemKind {
    // The file as a whole.
    FileMissing,
    FileUnreadable,
    EmptyBank,
    ShortBank,
    // The entry as a whole.
    EmptyEntry,
    TooLongToRead,
    // The "+" signs.
    UnpairedPlus,
    EmptyTarget,
    SpaceInsideMark,
    PlusInsideWord,
    // Targets as the games read them.
    TargetSplit,
    TargetNeedsCapital,
    TargetNotShown,
    QuizGroupMismatch,
    NoTarget,
    SeveralTargets,
    OuiWithoutGroup,
    NonWithGroup,
    // The lab's code.
    CodeMissing,
    CodeMalformed,
    SlashInSentence,
    CodeWrongCategory,
    CodeSlotOutsideList,
    // The layout.
    BackslashN,
    LineFeedInFile,
    ForcedBreakBadPlace,
    EmptyBlock,
    GluedSign,
    DuelBlockTooLong,
    // The folder.
    DuplicateSentence,
    // What a pupil could guess without reading the sentence.
    TargetTextUnmarked,
    LengthGivesAnswer,
    SentenceInAnotherFolder,
    NearCopy,
    UnbalancedAnswers,
    SurfaceRuleGivesAnswer,
    TemplateInAnotherFolder,
};

// Errors are what a game cannot survive or what makes a question unanswerable; the rest is worth
// a look from the author.
Severity severityOf(ProblemKind kind);

struct Problem {
    ProblemKind kind;
    QString message;   // for the bank's author, in French
};
