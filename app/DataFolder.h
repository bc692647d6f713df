#pragma once
// Where the application finds its banks and assets: beside the executable, as installed,
// or in the source tree when run from a build folder.
#include <QString>

#include "platform/FileLoader.h"

QString findBesideApplication(const QString& name);   // "dataPhrasello" or "assets"

// The banks are requested as "/dataPhrasello/<game>/<file>"; this serves them from a folder
// that holds the game folders (the shipped one, or the one given with --data).
class DataFolderLoader : public FileLoader {
public:
    explicit DataFolderLoader(const QString& dataDir);
    void load(const QString& relativePath, Success onSuccess, Failure onFailure) override;
private:
    DiskFileLoader disk_;
};
