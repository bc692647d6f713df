// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Instantiates every asset by its class name. Pictures are SVG files under assets/pictures,
// one renderer per file; panels are composed in code by builders registered per class name.
#include <QHash>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class DisplayObject;
class QSvgRenderer;

class AssetLibrary {
public:
    using Builder = std::function<DisplayObject*(AssetLibrary&)>;
    explicit AssetLibrary(const QString& assetsDir);
    ~AssetLibrary();

    void add(const QString& className, Builder builder);
    bool has(const QString& className) const;
    // A new object of that class (assetClass set, name empty); an unknown class gives an empty
    // object and one warning, never a crash.
    DisplayObject* create(const QString& className);

    // A picture from assets/pictures/<file>.svg drawn into rect (local coordinates).
    DisplayObject* picture(const QString& file, const QRectF& rect, const QString& name = {});
    std::shared_ptr<QSvgRenderer> renderer(const QString& file);
    QSizeF pictureSize(const QString& file);          // the SVG's own size
    QString assetsDir() const { return dir_; }
    QStringList classNames() const;

private:
    QString dir_;
    QHash<QString, Builder> builders_;
    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers_;   // null for a missing file
    QSet<QString> warnedClasses_;                                // each unknown class warns once
};
