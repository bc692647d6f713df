# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The rule card's display piece, in the application library (its logic is in phrasello_logic).
file(GLOB RAPPEL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/rappels/*.cpp ${CMAKE_SOURCE_DIR}/rappels/*.h)
target_sources(phrasello_lib PRIVATE ${RAPPEL_SOURCES})
