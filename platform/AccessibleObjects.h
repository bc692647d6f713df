// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's accessibility interfaces over the window that shows a stage and over the stage's display
// objects, asked of a StageAccessibility. Installed once; objects of no served stage get none.
void installAccessibleObjects();
