#pragma once

class QProcess;

// The ways a user stops a console program: SIGTERM and SIGINT on Linux; Ctrl+Break on
// Windows, the console event a test can send to one program alone. Adds one row per way to
// the current test's table, in a column "interruption" of type int.
void addInterruptionRows();

// Sets `process` up, before it starts, so that an interruption reaches it alone.
void makeInterruptible(QProcess *process);

// Interrupts the running `process` as the row says; false when this system would not send
// it (a test without a console on Windows).
bool interrupt(const QProcess &process, int interruption);
