#pragma once
// Captions mark their keyboard mnemonic with "&" ("&About"). An "&" that comes before no letter or
// digit ("INTERNET & WIFI") marks nothing and is shown as it stands, rather than as an underline.
class QString;

QString KeepLiteralAmpersands(const QString& caption);
