// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classroom lock (--kiosque): the program has no close button, Ctrl+Q does nothing and the
// window refuses to close, so a pupil cannot leave to the desktop. The teacher leaves by holding
// Ctrl+Alt+Q for three seconds, then typing the teacher's code once there is one.
#include <QList>
#include <QObject>
#include <functional>

struct Platform;

class KioskLock : public QObject {
    Q_OBJECT
public:
    static constexpr double holdSeconds = 3;

    KioskLock(Platform& platform, bool locked, std::function<void()> leave, QObject* parent = nullptr);
    ~KioskLock() override;
    bool locked() const { return locked_; }
    // Whether the window may close now: always when not locked, once the teacher has asked otherwise.
    bool mayLeave() const { return !locked_ || leaving_; }
    // A key pressed or let go; true when it belongs to the teacher's chord.
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void keyReleased(int key);
    // Once the chord is held: asks for the teacher's code and runs `leave` when it is right; unset,
    // the chord alone leaves.
    std::function<void(std::function<void()> leave)> askCode;

private:
    void chordHeld();
    Platform& platform_;
    bool locked_;
    bool leaving_ = false;
    std::function<void()> leave_;
    QList<double> hold_;   // what the clock runs while the chord is held
};
