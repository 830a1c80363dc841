#pragma once

// Hands the memory that the program has allocated and freed back to the system. Start-up frees
// much of what it allocates (the font configuration, the pictures drawn for the window icon), and
// the C library would otherwise keep it for allocations that a program this small never makes.
void ReturnFreedMemory();
