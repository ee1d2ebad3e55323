# What the build spends besides the compiles of the sources themselves.

# chanmira_moc_where_declared(<targets...>)
# Qt's moc runs only for the targets whose sources declare a class for it
# (Q_OBJECT, Q_GADGET, Q_NAMESPACE), in a source or in the header of the same
# name beside it, where Qt's automatic moc looks too.  For every other target
# it would scan, run the compiler for its macros and compile an empty source.
function(chanmira_moc_where_declared)
  foreach(target IN LISTS ARGN)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    if(NOT automoc OR NOT sources)
      continue()
    endif()
    set(declared "")
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} OUTPUT_VARIABLE path)
      cmake_path(REPLACE_EXTENSION path LAST_ONLY .h OUTPUT_VARIABLE header)
      foreach(file IN ITEMS ${path} ${header})
        if(NOT declared AND EXISTS ${file} AND NOT IS_DIRECTORY ${file})
          file(STRINGS ${file} declared REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
        endif()
      endforeach()
    endforeach()
    if(NOT declared)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()


# The test programs share one precompiled header of the Qt and Google Test
# headers they all read (CHANMIRA_TEST_PCH, which the scripts turn on for their
# GCC trees): each of them is one large batch in the scripts' trees, and
# reading the header's image spares the parse of those headers in every one
# (about a second and a half of each program's compile, beside the quarter
# minute the header itself takes).  The libraries keep plain
# compiles: their batches are small and read fewer headers, and GCC reads the
# whole 200 MB image for each (headers shared by every target cost more than
# they saved, before the unity builds).  The test printers
# (tests/support/QtPrinters.h), which every test source must see first, come
# first in it: a test program that takes it leaves out their forced include,
# since GCC uses a precompiled header only before any other.  The header is
# made with the test programs' own compile options, or GCC would not use it.
option(CHANMIRA_TEST_PCH "Share one precompiled header of Qt and Google Test among the test programs" OFF)
if(CHANMIRA_TEST_PCH)
  set(source ${CMAKE_BINARY_DIR}/pch/chanmira_test_pch.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled header of this target is of use.\n")
  add_library(chanmira_test_pch OBJECT ${source})
  set_target_properties(chanmira_test_pch PROPERTIES AUTOMOC OFF)
  # No more than every test program links, so that the header is made with
  # macros they all define alike (Qt Test is left out: it defines the
  # program's own folders).
  target_link_libraries(chanmira_test_pch PRIVATE Qt6::Widgets GTest::gtest)
  target_compile_options(chanmira_test_pch PRIVATE ${CHANMIRA_TEST_COMPILE_OPTIONS})
  target_precompile_headers(chanmira_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h
    <QAction> <QApplication> <QByteArray> <QByteArrayView> <QCheckBox> <QComboBox> <QDir> <QEvent> <QFile>
    <QFileInfo> <QFrame> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QList> <QMouseEvent> <QObject> <QPainter>
    <QPlainTextEdit> <QPointer> <QRadioButton> <QScrollBar> <QString> <QStringList> <QStyle> <QTimer> <QToolBar>
    <QTreeWidget> <QWidget> <QtGlobal>
    <gtest/gtest.h>
    <algorithm> <array> <functional> <memory> <optional> <utility> <vector>)
endif()
