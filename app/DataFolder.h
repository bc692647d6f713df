// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the application finds its banks and assets: beside the executable, as installed,
// or in the source tree when run from a build folder; and the teacher's own banks.
#include <QString>
#include <QStringList>

#include "platform/FileLoader.h"

QString findBesideApplication(const QString& name);   // "dataPhrasello" or "assets"

// The user's banks (~/.local/share/phrasello/dataPhrasello, laid out as dataPhrasello): a bank
// there takes the place of the shipped one of the same name, so a teacher adds or replaces
// banks without touching the installed ones.
QString userDataFolder();

// The folders the game reads its banks from, the first holding a name serving it: the folder
// given with --data alone, or else the user's folder over the shipped one.
QStringList bankFolders(const QString& dataDirOption);

// The banks are requested as "/dataPhrasello/<game>/<file>"; this serves them from folders
// that hold the game folders. Of several folders, as bankFolders() orders them, the first is
// the teacher's own; a single folder (--data) is taken as the one the banks come from.
class DataFolderLoader : public FileLoader {
public:
    explicit DataFolderLoader(const QString& dataDir);
    explicit DataFolderLoader(const QStringList& folders);
    void load(const QString& relativePath, Success onSuccess, Failure onFailure) override;
    void finishPending() override;
    QString ownFileServing(const QString& relativePath) const override;
    void loadPrepared(const QString& relativePath, Prepare prepare, PreparedSuccess onSuccess, Failure onFailure) override;
private:
    DiskFileLoader disk_;
    QStringList folders_;
};
