#pragma once

// What screen readers see of the program's own widgets, installed once for the whole program:
// - a band is a button whose press action does what a mouse press does, the body and the
//   leads are graphics (ShapeAccessible);
// - a Panel is a pane, a grouping inside its window. Qt shows a plain frame as a frame, the
//   role of a top-level window, and a screen reader then drops every event from inside it
//   because that "window" is never active;
// - a top-level window built on a plain QWidget is a frame, as a main window is, rather
//   than a filler;
// - the value field reads its text whole (ValueEditAccessible).
// Safe to call repeatedly; Forms calls it before it creates the first window.
void InstallAccessibleInterfaces();
