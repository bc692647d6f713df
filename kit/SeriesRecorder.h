// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the games tell the pupils' carnet: who sits at each place (a profile, or Invité), a series
// begun and ended, each question shown and each answer corrected. Nothing is kept for an Invité or
// while no carnet is open; a game calls the same lines either way.
//
//   host.record.seriesBegun(0, 2, level, "COD, COI");     // the series' first question
//   host.record.questionShown(0);                          // the clock starts for this question
//   host.record.answerCorrected(0, {...});                 // when the correction shows
//   host.record.seriesEnded(0, SeriesEnd::Finished, 70);   // results panel, or quit
#include <QHash>
#include <QPointer>
#include <array>

#include "carnet/Carnet.h"
#include "kit/logic/RecordedAnswer.h"

class Clock;

// One corrected answer as a game words it; the recorder adds the series, the bank and the times.
struct AnswerGiven {
    QString entry;             // the bank entry asked, marks and all
    CategoryKind kind = CategoryKind::Function;
    QString asked;             // the category the question was about
    QString answered;          // the category the answer amounts to, empty if it names none
    QString answer;            // the answer as shown: framed texts, "Vrai", the row chosen
    Outcome outcome = Outcome::Wrong;
    double points = 0;         // 0 to 1
    bool timedOut = false;
};

class SeriesRecorder {
public:
    explicit SeriesRecorder(Clock& clock) : clock_(clock) {}

    void attach(Carnet* carnet) { carnet_ = carnet; }
    Carnet* carnet() const { return carnet_; }
    bool keeping() const { return carnet_ && carnet_->isKeeping(); }

    // Player 0 alone, or both halves of a duel; an empty profile is Invité.
    void seat(int player, const Profile& profile);
    const Profile& seated(int player) const { return seats_.at(player).profile; }
    bool keepsFor(int player) const;

    // Where an entry comes from, for the answer rows: its file and its index in the file.
    void noteBank(const QString& file, const QStringList& entriesInFileOrder);

    // The series' row is written with its first answer: a series left before any answer is no series.
    void seriesBegun(int player, int game, int level, const QString& options = {});
    void questionShown(int player);
    void answerCorrected(int player, const AnswerGiven& answer);
    void seriesEnded(int player, SeriesEnd end, double score);
    // The results panel's line for the pupil at that place; empty for an Invité.
    QString reworkLine(int player);

private:
    struct Seat {
        Profile profile;
        SeriesRecord pending;        // written with the series' first answer
        QString seriesId;
        double questionShownAt = 0;   // clock seconds
    };
    struct EntryOrigin {
        QString file;
        int index = 0;
    };
    Clock& clock_;
    QPointer<Carnet> carnet_;
    std::array<Seat, 2> seats_;
    QHash<QString, EntryOrigin> origins_;
};
