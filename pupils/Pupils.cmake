# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The pupils' screens ("Qui joue ?", the teacher's carnet) in the application library, which keeps
# its answers in the carnet.
file(GLOB PUPIL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/pupils/*.cpp ${CMAKE_SOURCE_DIR}/pupils/*.h)
target_sources(phrasello_lib PRIVATE ${PUPIL_SOURCES})
target_link_libraries(phrasello_lib PUBLIC phrasello_carnet)
