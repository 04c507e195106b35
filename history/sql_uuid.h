#pragma once
// A version 4 UUID made by SQLite from its random bytes, once for each row an
// UPDATE touches: the ids of the records a file held before they had any.

#define ZEVIDO_SQL_UUID                                                                    \
    "lower(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' ||"                     \
    " substr(hex(randomblob(2)), 2) || '-' || substr('89ab', 1 + abs(random()) % 4, 1) ||" \
    " substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)))"
