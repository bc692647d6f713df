#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command beside a PostgreSQL server of its own, for the carnet's server tests and benches:
#   tools/with-postgres.sh ctest --test-dir build
# The server lives in a temporary folder, listens on 127.0.0.1 only, and is stopped at the end,
# whatever the command's outcome. The command finds in its environment:
#   PHRASELLO_TEST_POSTGRES        the school role's address (its password in PGPASSFILE)
#   PHRASELLO_TEST_POSTGRES_BARE   a role that may connect and do nothing else
#   PHRASELLO_TEST_POSTGRES_CTL    a program taking "stop" or "start", to cut the server off
# Without Debian's postgresql package the command runs alone, and the tests that need a server skip.
set -euo pipefail

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "with-postgres: no PostgreSQL server installed; the tests that need one will skip" >&2
    exec "$@"
fi

dir=$(mktemp -d)
chmod 755 "$dir"
# The server refuses to run as root: it runs as the system's postgres user when we are root.
as_server() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
[ "$(id -u)" -eq 0 ] && chown postgres "$dir"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
data="$dir/data"
cat > "$dir/ctl" <<CTL
#!/bin/sh
# Stops or starts the test server: "\$1" is stop or start.
if [ "\$(id -u)" -eq 0 ]; then run="runuser -u postgres --"; else run=""; fi
exec \$run "$bin/pg_ctl" -D "$data" -l "$dir/server.log" -w -s -m fast -o "-k $dir -h 127.0.0.1 -p $port" "\$1"
CTL
chmod 755 "$dir/ctl"

stop() {
    "$dir/ctl" stop >/dev/null 2>&1 || true
    rm -rf "$dir"
}
trap stop EXIT

as_server "$bin/initdb" -D "$data" -U postgres --auth-local=peer --auth-host=scram-sha-256 -E UTF8 \
    --locale=C.UTF-8 >/dev/null
# TLS offered, as Debian's own server does, with a certificate made for the run.
openssl req -new -x509 -days 2 -nodes -subj /CN=127.0.0.1 -keyout "$data/server.key" -out "$data/server.crt" \
    >/dev/null 2>&1
chmod 600 "$data/server.key"
[ "$(id -u)" -eq 0 ] && chown postgres "$data/server.key" "$data/server.crt"
printf "ssl = on\nssl_cert_file = 'server.crt'\nssl_key_file = 'server.key'\n" >> "$data/postgresql.conf"
"$dir/ctl" start

psql() { as_server "$bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir" -p "$port" -U postgres "$@"; }
# The school's role as docs/carnet-server.md makes it: its own database, no other right.
psql -d postgres <<SQL
CREATE ROLE phrasello_ecole LOGIN PASSWORD 'ecole-test' NOSUPERUSER NOCREATEDB NOCREATEROLE;
CREATE DATABASE phrasello OWNER phrasello_ecole;
REVOKE CONNECT, TEMPORARY ON DATABASE phrasello FROM PUBLIC;
GRANT CONNECT ON DATABASE phrasello TO phrasello_ecole;
CREATE ROLE phrasello_sans_droits LOGIN PASSWORD 'sans-droits-test' NOSUPERUSER NOCREATEDB NOCREATEROLE;
GRANT CONNECT ON DATABASE phrasello TO phrasello_sans_droits;
SQL

printf '127.0.0.1:%s:phrasello:phrasello_ecole:ecole-test\n127.0.0.1:%s:phrasello:phrasello_sans_droits:sans-droits-test\n' \
    "$port" "$port" > "$dir/pgpass"
chmod 600 "$dir/pgpass"
export PGPASSFILE="$dir/pgpass"
export PHRASELLO_TEST_POSTGRES="postgresql://phrasello_ecole@127.0.0.1:$port/phrasello"
export PHRASELLO_TEST_POSTGRES_BARE="postgresql://phrasello_sans_droits@127.0.0.1:$port/phrasello"
export PHRASELLO_TEST_POSTGRES_CTL="$dir/ctl"
status=0
"$@" || status=$?
exit $status
