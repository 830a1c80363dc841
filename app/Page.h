#pragma once

class QGuiApplication;

// The web page around the program, where it runs in a browser (Page_wasm.cpp):
// - text the browser would insert into the page, as an input method or a phone's keyboard does,
//   goes to the program's focused control, which Qt's platform there leaves to the page;
// - a program there cannot leave: the page keeps it loaded and would keep showing its last
//   picture. Once its last window has closed, the page says that the program has ended and
//   offers to start it again.
// Elsewhere there is no page, and the program ends as its last window closes (Page_plain.cpp).
// Call once start-up is over.
void JoinPage(QGuiApplication& application);
