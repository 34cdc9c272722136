# SPDX-License-Identifier: MIT
# dorvel_add_qml_types(target uri) makes a library's QML_ELEMENT classes (its controllers) a static
# QML module under qrc:/<uri as a path>/, so the QML that shows them can type its properties and
# qmllint checks every binding. The module has no QML files of its own; its plugin,
# <target>plugin, is imported by the QML host (QmlHost.cpp) and linked by the Dorvel module.
# Any further arguments are the modules whose types its own types use (a property's type, a base
# class), so that qmllint follows a binding through them.
function(dorvel_add_qml_types target uri)
  string(REPLACE "." "/" path "${uri}")
  qt_add_qml_module(${target}
    URI ${uri}
    VERSION 1.0
    RESOURCE_PREFIX /
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${path}
    IMPORT_PATH ${CMAKE_BINARY_DIR}/qml
    DEPENDENCIES QtQuick Dorvel.Ui ${ARGN}
  )
endfunction()
