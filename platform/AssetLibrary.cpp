// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AssetLibrary.h"

#include <QFileInfo>
#include <QSvgRenderer>
#include <algorithm>

#include "platform/DisplayObject.h"

// Builds display objects from registered builders or from SVG files. create() and picture() both
// hand back a new object even when the class or file is unknown, so callers need no null check.
// Pictures of the same file share one renderer, kept from the first request on; a file that
// appears later under a name already tried is not looked for again.
AssetLibrary::AssetLibrary(const QString& assetsDir) : dir_(assetsDir) {}

AssetLibrary::~AssetLibrary() = default;

void AssetLibrary::add(const QString& className, Builder builder)
{
    builders_.insert(className, std::move(builder));
}

bool AssetLibrary::has(const QString& className) const { return builders_.contains(className); }

DisplayObject* AssetLibrary::create(const QString& className)
{
    DisplayObject* object = nullptr;
    const auto builder = builders_.constFind(className);
    if (builder != builders_.cend()) {
        object = (*builder)(*this);
    } else if (!warnedClasses_.contains(className)) {
        warnedClasses_.insert(className);
        qWarning("Unknown asset class %s: an empty object stands in for it.", qPrintable(className));
    }
    // Also catches a registered builder that returned null; that case gives an empty object with
    // no warning.
    if (!object)
        object = new DisplayObject();
    object->setAssetClass(className);
    return object;
}

DisplayObject* AssetLibrary::picture(const QString& file, const QRectF& rect, const QString& name)
{
    auto* object = new DisplayObject(name);
    if (std::shared_ptr<QSvgRenderer> svg = renderer(file))
        object->setPicture(std::move(svg), {}, rect);
    return object;
}

// A file that is missing or unreadable is remembered as such, so it warns once.
std::shared_ptr<QSvgRenderer> AssetLibrary::renderer(const QString& file)
{
    const auto cached = renderers_.constFind(file);
    if (cached != renderers_.cend())
        return *cached;
    const QString path = dir_ + QStringLiteral("/pictures/") + file + QStringLiteral(".svg");
    std::shared_ptr<QSvgRenderer> svg;
    if (QFileInfo(path).isFile())
        svg = std::make_shared<QSvgRenderer>(path);
    if (svg && !svg->isValid())
        svg.reset();
    if (!svg)
        qWarning("Picture %s is missing or unreadable: it is left empty.", qPrintable(path));
    renderers_.insert(file, svg);
    return svg;
}

QSizeF AssetLibrary::pictureSize(const QString& file)
{
    const std::shared_ptr<QSvgRenderer> svg = renderer(file);
    if (!svg)
        return {};
    const QRectF box = svg->viewBoxF();
    // An SVG without a usable view box falls back to its default size; a missing file has already
    // given QSizeF(), which is invalid (-1 by -1), not zero.
    return box.isEmpty() ? QSizeF(svg->defaultSize()) : box.size();
}

QStringList AssetLibrary::classNames() const
{
    QStringList names = builders_.keys();
    // QHash gives its keys in no fixed order, so sorting makes the list repeatable.
    std::sort(names.begin(), names.end());
    return names;
}
