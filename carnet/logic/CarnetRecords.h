// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the carnet keeps, as plain values: the storage, the rework rule, the exports and the reports
// all speak in these.
#include <QList>
#include <QString>

// Which table of categories an answer's category belongs to.
enum class CategoryKind { Function, WordClass, Clause, VerbLevel };

enum class Outcome { Wrong = 0, Right = 1, Partial = 2 };

struct Profile {
    QString id;           // a UUID made when the profile is created; the key of every merge
    QString firstName;
    int face = 0;         // index of one of the duel's faces
    qint64 createdMs = 0; // milliseconds since the epoch, UTC
};

// How a series ended; Unfinished is what a series left open (program killed, power cut) reads as.
enum class SeriesEnd { Unfinished = 0, Finished = 1, Quit = 2 };

struct SeriesRecord {
    QString id;           // a UUID made on the device
    QString profileId;
    int game = 0;         // 1 verb hunt, 2 function quiz, 3 gestures lab, 4 word classes, 5 clause quiz,
                          // 6 the duel's verb hunt, 7 the duel's word-class hunt
    int level = 0;
    QString options;      // the options panel's choices, as the game words them
    qint64 startMs = 0;
    qint64 endMs = 0;     // 0 while the series runs
    int questionsAsked = 0;
    double score = 0;
    SeriesEnd end = SeriesEnd::Unfinished;
};

struct AnswerRecord {
    QString id;             // a UUID made on the device: importing or sending it twice keeps one row
    QString seriesId;
    QString bankFile;       // the bank's file name inside its data folder
    int entryIndex = 0;     // the entry's index in that bank
    QString sentence;       // the sentence's text as shown
    CategoryKind kind = CategoryKind::Function;
    QString categoryAsked;  // the category the question was about (the group's true function, ...)
    QString categoryAnswered; // the category the pupil's answer amounts to, empty if it names none
    QString answer;         // the pupil's answer as shown: framed texts, Vrai/Faux, chosen row, word
    Outcome outcome = Outcome::Wrong;
    double points = 0;      // 0 to 1: a partial answer earns between
    int timeTakenMs = 0;
    bool timedOut = false;
    qint64 answeredMs = 0;  // when the correction showed
};
