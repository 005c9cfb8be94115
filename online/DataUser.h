#pragma once
// The server-facing player record (uuid, device id, name, country, level,
// avatar, tokens and the free-form game_info map). Game events hand it
// around by shared pointer.

class DataUser;
