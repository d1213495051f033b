-- Words, courses and mentors are named by their ids in the course file. Dates are ISO dates.

CREATE TABLE IF NOT EXISTS learners (
    id INTEGER PRIMARY KEY,
    login TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_salt BLOB NOT NULL,
    password_hash BLOB NOT NULL,
    name TEXT NOT NULL,
    mobile TEXT NOT NULL,
    wants_sms INTEGER NOT NULL,
    experience INTEGER NOT NULL DEFAULT 0,
    music_volume REAL NOT NULL DEFAULT 60,
    effect_volume REAL NOT NULL DEFAULT 80,
    card_auto INTEGER NOT NULL DEFAULT 0,
    card_speed INTEGER NOT NULL DEFAULT 1,
    game_speed INTEGER NOT NULL DEFAULT 0,
    mentor INTEGER NOT NULL DEFAULT 0
);

-- A cell is a place in a day: a word from 1, the boss at 0. Without a row it was never opened.
CREATE TABLE IF NOT EXISTS cells (
    learner INTEGER NOT NULL REFERENCES learners,
    course INTEGER NOT NULL,
    day INTEGER NOT NULL,
    cell INTEGER NOT NULL,
    cleared INTEGER NOT NULL,
    PRIMARY KEY (learner, course, day, cell)
);

-- One go at a cell. The report is NULL until it has come, and is never replaced.
CREATE TABLE IF NOT EXISTS records (
    id INTEGER PRIMARY KEY,
    learner INTEGER NOT NULL REFERENCES learners,
    course INTEGER NOT NULL,
    day INTEGER NOT NULL,
    cell INTEGER NOT NULL,
    experience_before INTEGER,
    lives INTEGER,
    first_clear INTEGER,
    wrong INTEGER,
    combo_bonus INTEGER,
    longest_combo INTEGER
);

-- Both word lists. A move replaces the row, so the highest position is the newest.
CREATE TABLE IF NOT EXISTS listed_words (
    position INTEGER PRIMARY KEY AUTOINCREMENT,
    learner INTEGER NOT NULL REFERENCES learners,
    word INTEGER NOT NULL,
    scrapped INTEGER NOT NULL,
    UNIQUE (learner, word)
);

-- The words studied on a date, and the list in which each ended that date: 1 scrapped,
-- 2 memorised, NULL for neither. A lost game lists no word.
CREATE TABLE IF NOT EXISTS studied_words (
    learner INTEGER NOT NULL REFERENCES learners,
    date TEXT NOT NULL,
    word INTEGER NOT NULL,
    list INTEGER,
    PRIMARY KEY (learner, date, word)
);

-- An older state kept the same history with a flag for scrapped in place of the list. It is
-- carried over once, and its table goes.
CREATE TABLE IF NOT EXISTS daily_words (
    learner INTEGER NOT NULL,
    date TEXT NOT NULL,
    word INTEGER NOT NULL,
    scrapped INTEGER NOT NULL,
    PRIMARY KEY (learner, date, word)
);
INSERT OR IGNORE INTO studied_words (learner, date, word, list)
    SELECT learner, date, word, CASE WHEN scrapped THEN 1 ELSE 2 END FROM daily_words
    WHERE learner IN (SELECT id FROM learners);
DROP TABLE daily_words;

CREATE TABLE IF NOT EXISTS course_dates (
    learner INTEGER NOT NULL REFERENCES learners,
    course INTEGER NOT NULL,
    date TEXT NOT NULL,
    PRIMARY KEY (learner, course, date)
);

-- Bubble cues saved by the cue editor, in place of those that the movies were made with.
CREATE TABLE IF NOT EXISTS cues (
    word INTEGER PRIMARY KEY,
    first_time REAL NOT NULL,
    second_time REAL NOT NULL,
    start_x REAL NOT NULL,
    start_y REAL NOT NULL,
    end_x REAL NOT NULL,
    end_y REAL NOT NULL
);

-- The addresses that each learner logged in from lately, which keep letting it in while others
-- guess at its ID. A login replaces the row, so the highest position is the latest.
CREATE TABLE IF NOT EXISTS known_clients (
    position INTEGER PRIMARY KEY AUTOINCREMENT,
    learner INTEGER NOT NULL REFERENCES learners,
    address TEXT NOT NULL,
    UNIQUE (learner, address)
);

-- The streaks of failed logins, which a restart must not end: of an ID at an address, of an address
-- (learner 0) and of an ID (the empty address). Times are milliseconds of the wall clock.
CREATE TABLE IF NOT EXISTS login_streaks (
    learner INTEGER NOT NULL,
    address TEXT NOT NULL,
    failures INTEGER NOT NULL,
    last_failure INTEGER NOT NULL,
    wait_ends INTEGER NOT NULL,
    PRIMARY KEY (learner, address)
);
