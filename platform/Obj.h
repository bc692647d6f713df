// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A display object held by a screen: it reads null once the object is gone.
#include <QPointer>

#include "platform/DisplayObject.h"

using Obj = QPointer<DisplayObject>;
