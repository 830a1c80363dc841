#pragma once

// What screen readers see of the program's own widgets, installed once for the whole program:
// - a band is a button whose press action does what a mouse press does, the body and the
//   leads are graphics (ShapeAccessible);
// - a Panel is a pane, a grouping inside its window. Qt shows a plain frame as a frame, the
//   role of a top-level window, and a screen reader then drops every event from inside it
//   because that "window" is never active;
// - a top-level window built on a plain QWidget is a frame, as a main window is, rather
//   than a filler;
// - a radio item is named by its own caption alone (RadioItemAccessible);
// - a Bevel is a filler, which flat review passes over: it only frames what lies on it;
// - the value field reads its text whole (ValueEditAccessible);
// - an Announcer is a notification (AnnouncerAccessible).
// Safe to call repeatedly; Forms calls it before it creates the first window.
void InstallAccessibleInterfaces();

class QWidget;

// For a widget that has just been shown after starting hidden, such as the fourth band.
//
// Qt 6.4 tells AT-SPI clients that such a widget is showing again but not that it is visible,
// and a client keeps the states it first read: to a screen reader that looked at the window
// while the widget was hidden (flat review does), it stays invisible, and flat review leaves it
// out. Here the widget gets a new accessible object, which the clients read afresh, in place of
// the one they remember.
void RenewAccessibleObject(QWidget& widget);

// For a window that is hidden and shown again, as every dialog is: each showing gives the window
// and every control in it a new accessible object.
//
// A screen reader reads the objects of a hidden window whenever an event comes from one of them
// (a dialog's controls are named and preselected before it shows), and, as with the fourth band,
// keeps them invisible once Qt has told it that they are showing: Orca's flat review then found
// nothing in every dialog but the first one opened. New objects are read afresh.
void RenewAccessibleObjectsOnEveryShowing(QWidget& window);
