#pragma once
// MinGW supplies this POSIX header, Microsoft's compiler does not: code for
// Windows uses the standard library, Qt or a file per platform instead.
#error "<unistd.h> is POSIX only"
