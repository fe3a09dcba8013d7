#pragma once
// The first paint of the main window touches a few MiB of fresh heap: its
// widgets, its texts and the 2 MiB image it paints into. Each 4 KiB page of
// it costs the main thread a page fault the first time it is written, and on
// a virtual machine a fault costs some 15 µs: over a thousand of them, 15 ms
// of a start of 60. Asked for in 2 MiB pages the same memory costs three.

// Grows the heap by 8 MiB and asks the system to back it with 2 MiB pages
// where it can (nothing changes where it cannot). Called first thing in
// main, before the heap has grown for anything else.
void MontonArranqueEnPaginasGrandes();
