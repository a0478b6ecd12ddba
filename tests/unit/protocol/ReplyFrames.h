#pragma once
// Reply frames as the processor sends them, exact bytes.

// acknowledgement, 22 bytes
inline const char* const kAck =
    "5a 5a 5a ee 51 01 00 04 07 09 00 08 00 00 00 00 00 00 00 00 52 aa";

// second acknowledgement form
inline const char* const kAck2 =
    "5a 5a 5a ee 52 01 00 01 00 09 00 08 00 00 00 00 00 00 00 00 53 aa";

// microphone 1 block, type 1 channel 0, 112 bytes 0x10..
inline const char* const kMic0Block =
    "5a 5a 5a ee 53 01 00 01 00 00 00 70 10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f 20 21 22 23 "
    "24 25 26 27 28 29 2a 2b 2c 2d 2e 2f 30 31 32 33 34 35 36 37 38 39 3a 3b 3c 3d 3e 3f 40 41 42 43 "
    "44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50 51 52 53 54 55 56 57 58 59 5a 5b 5c 5d 5e 5f 60 61 62 63 "
    "64 65 66 67 68 69 6a 6b 6c 6d 6e 6f 70 71 72 73 74 75 76 77 78 79 7a 7b 7c 7d 7e 7f 23 aa";

// microphone 3 block, type 3 channel 2
inline const char* const kMic2Block =
    "5a 5a 5a ee 53 01 00 03 02 00 00 70 40 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50 51 52 53 "
    "54 55 56 57 58 59 5a 5b 5c 5d 5e 5f 60 61 62 63 64 65 66 67 68 69 6a 6b 6c 6d 6e 6f 70 71 72 73 "
    "74 75 76 77 78 79 7a 7b 7c 7d 7e 7f 80 81 82 83 84 85 86 87 88 89 8a 8b 8c 8d 8e 8f 90 91 92 93 "
    "94 95 96 97 98 99 9a 9b 9c 9d 9e 9f a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af 23 aa";

// effect block of a set read, slot 30
inline const char* const kEffectSet30 =
    "5a 5a 5a ee 53 01 1e 02 00 77 00 60 80 81 82 83 84 85 86 87 88 89 8a 8b 8c 8d 8e 8f 90 91 92 93 "
    "94 95 96 97 98 99 9a 9b 9c 9d 9e 9f a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3 "
    "b4 b5 b6 b7 b8 b9 ba bb bc bd be bf c0 c1 c2 c3 c4 c5 c6 c7 c8 c9 ca cb cc cd ce cf d0 d1 d2 d3 "
    "d4 d5 d6 d7 d8 d9 da db dc dd de df 59 aa";

// output 8 block of the live program read with the set mark
inline const char* const kOutput7Live =
    "5a 5a 5a ee 53 01 00 04 07 77 00 78 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 "
    "15 16 17 18 19 1a 1b 1c 1d 1e 1f 20 21 22 23 24 25 26 27 28 29 2a 2b 2c 2d 2e 2f 30 31 32 33 34 "
    "35 36 37 38 39 3a 3b 3c 3d 3e 3f 40 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50 51 52 53 54 "
    "55 56 57 58 59 5a 5b 5c 5d 5e 5f 60 61 62 63 64 65 66 67 68 69 6a 6b 6c 6d 6e 6f 70 71 72 73 74 "
    "75 76 77 78 26 aa";

// meters, 12 bytes
inline const char* const kMeters =
    "5a 5a 5a ee 53 01 00 05 03 00 00 0c 21 22 23 24 25 26 27 28 29 2a 2b 2c 54 aa";

// item 51, the last system item
inline const char* const kSubLimitOn =
    "5a 5a 5a ee 53 01 00 05 33 00 00 01 01 64 aa";

// lock record 0, 18 bytes
inline const char* const kLockRecord0 =
    "5a 5a 5a ee 82 01 00 00 00 a1 00 12 01 02 03 04 05 06 07 08 09 0a 0b 0c 31 32 33 34 35 36 3b aa";

// route block, 16 bytes
inline const char* const kRouteBlock =
    "5a 5a 5a ee 53 01 00 06 00 00 00 10 a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af 44 aa";

