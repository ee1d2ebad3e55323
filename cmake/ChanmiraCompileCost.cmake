# Most of what a compile of this tree costs goes into reading Qt's and Google
# Test's headers again for every source.  Precompiled headers, each made once
# for the whole tree, take that away without changing what any program does:
# one of Qt Core for the libraries without widgets, one of Qt Widgets for the
# windows, and one that adds Google Test for the test programs.  Every target
# takes the first one its links allow (chanmira_share_precompiled_headers).
#
# The fuzz tree (clang) keeps plain compiles: it builds only the few libraries
# the fuzz targets link.

set(CHANMIRA_PCH_CORE
  <QByteArray> <QByteArrayView> <QDir> <QFile> <QFileInfo> <QList> <QObject> <QPointer> <QString> <QStringList>
  <QTimer> <QtGlobal>
  <algorithm> <array> <functional> <memory> <optional> <utility> <vector>)
set(CHANMIRA_PCH_WIDGETS ${CHANMIRA_PCH_CORE}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QEvent> <QFrame> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit>
  <QMouseEvent> <QPainter> <QPlainTextEdit> <QRadioButton> <QScrollBar> <QStyle> <QToolBar> <QTreeWidget> <QWidget>)
set(CHANMIRA_PCH_TESTS ${CHANMIRA_PCH_WIDGETS} <gtest/gtest.h>)

if(CHANMIRA_FUZZ)
  function(chanmira_share_precompiled_headers)
  endfunction()
  return()
endif()

# chanmira_pch_host(<name> HEADERS <headers...> LIBS <libs...>)
# A small target that does nothing but make the precompiled header for the
# targets that reuse it.  It links no more than each of them does, so that the
# macros the header was made with are defined for them all alike.
function(chanmira_pch_host name)
  cmake_parse_arguments(H "" "" "HEADERS;LIBS" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled header of ${name} is of use.\n")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE ${H_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_precompile_headers(${name} PRIVATE ${H_HEADERS})
endfunction()

chanmira_pch_host(chanmira_pch_core HEADERS ${CHANMIRA_PCH_CORE} LIBS Qt6::Core)
chanmira_pch_host(chanmira_pch_widgets HEADERS ${CHANMIRA_PCH_WIDGETS} LIBS Qt6::Widgets)
chanmira_pch_host(chanmira_pch_tests HEADERS ${CHANMIRA_PCH_TESTS} LIBS Qt6::Widgets GTest::gtest)

# chanmira_share_precompiled_headers(<targets...>)
# Gives each target that compiles sources the shared precompiled header its
# links allow: the tests' one where it links Google Test, the widgets' one
# where it links Qt Widgets, else the Qt Core one.
function(chanmira_share_precompiled_headers)
  foreach(target IN LISTS ARGN)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    chanmira_link_closure(${target} reached)
    if("GTest::gtest" IN_LIST reached)
      set(host chanmira_pch_tests)
    elseif("Qt6::Widgets" IN_LIST reached)
      set(host chanmira_pch_widgets)
    elseif("Qt6::Core" IN_LIST reached)
      set(host chanmira_pch_core)
    else()
      continue()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
  endforeach()
endfunction()
