# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The teachers' sentence editor: its screens join the application library (its model, in
# editor/logic, is part of the logic library like every logic folder).
file(GLOB EDITOR_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/editor/*.cpp ${CMAKE_SOURCE_DIR}/editor/*.h)
target_sources(phrasello_lib PRIVATE ${EDITOR_SOURCES})
