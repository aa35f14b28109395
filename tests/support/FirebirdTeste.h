#pragma once
// The embedded engine of a test process gets a security database of its own.
//
// Firebird's SuperServer opens its security database exclusively, and so does an embedded engine that manages
// users (the user list of a window, a test run without the loopback server). While a test process holds the
// machine's security database, every login to the loopback server fails ("Error occurred during login"), in this
// run and in any other on the machine. So each test process runs its embedded engine under a configuration
// folder of its own: the machine's, with the security database replaced by a copy (made once per build) that
// holds only SYSDBA. Connections to the server are not affected.

namespace test {

// Call first in main(), before any Firebird call: the engine reads its configuration once. A child process
// (a death test re-run, a program a test starts) inherits the parent's folder through the environment.
void IsolaSegurancaFirebird();

} // namespace test
