#!/usr/bin/env python3
"""Soak test of "Tippkaro --kiszolgalo", run by hand: ./scripts/tippkaro-soak.py [--seconds N] [--max-mb N]

Builds the release program, starts it as a host on 127.0.0.1 (a free port, a settings file of its own in
a temporary folder) and lets hostile peers loose on it while one well-behaved player chats and measures
how fast its lines come back. Every peer talks to the loopback address only. The run stops by itself
after --seconds (default 600) or once the peers have sent --max-mb megabytes (default 4000), whichever
comes first, then prints the host's resident memory over time and the echo times.

Peers: a logged-in player that sends 60 KB chat lines and never reads (small receive buffer: the host's
output for it piles up), a logged-in player flooding 60 KB chat lines, slow-loris connections that
dribble a BELEP one byte at a time, connections that send terminated garbage, and a connect/close loop.
"""

import argparse
import os
import random
import re
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SEP = b"\x1e"
END = b"\x03"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def message(keyword, *fields):
    return keyword.encode() + b"".join(SEP + f.encode("cp1250") for f in fields) + END


class Budget:
    """Bytes sent by all peers together, and the time limit."""

    def __init__(self, seconds, max_bytes):
        self.deadline = time.monotonic() + seconds
        self.max_bytes = max_bytes
        self.sent = 0
        self.lock = threading.Lock()
        self.stop = threading.Event()

    def spend(self, n):
        with self.lock:
            self.sent += n
            if self.sent >= self.max_bytes:
                self.stop.set()

    def over(self):
        if time.monotonic() >= self.deadline:
            self.stop.set()
        return self.stop.is_set()


class Counters:
    def __init__(self):
        self.lock = threading.Lock()
        self.values = {}

    def add(self, name, n=1):
        with self.lock:
            self.values[name] = self.values.get(name, 0) + n


def connect(port, rcvbuf=None, timeout=5.0):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    if rcvbuf:
        s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, rcvbuf)
    s.settimeout(timeout)
    s.connect(("127.0.0.1", port))
    return s


def send(s, budget, data):
    s.sendall(data)
    budget.spend(len(data))


def read_messages(s, buf):
    data = s.recv(65536)
    if not data:
        raise ConnectionError("closed")
    buf += data
    out = []
    while END in buf:
        i = buf.index(END)
        out.append(bytes(buf[:i]))
        del buf[: i + 1]
    return out


def login(port, name, budget, rcvbuf=None):
    """Connects and logs in; returns the socket, or None when the host refused."""
    s = connect(port, rcvbuf)
    buf = bytearray()
    first = read_messages(s, buf)
    if not first or first[0] != b"KIVAGY":
        s.close()
        return None, buf
    send(s, budget, message("BELEP", name, "", "3"))
    while True:
        for m in read_messages(s, buf):
            if m == b"KAPCS_OK":
                return s, buf
            if m in (b"ROSSZNEV", b"NINCSHELY", b"JATEKFUT"):
                s.close()
                return None, buf


def measuring_player(port, budget, counters, echoes):
    s, buf = login(port, "Mero", budget)
    s.settimeout(5.0)
    n = 0
    while not budget.over():
        n += 1
        mark = "meres%d" % n
        started = time.monotonic()
        send(s, budget, message("CHAT", "Mero: " + mark))
        try:
            while True:
                if any(mark.encode() in m for m in read_messages(s, buf)):
                    echoes.append((time.monotonic() - started) * 1000.0)
                    break
        except socket.timeout:
            counters.add("echo lost")
        # Below the host's chat allowance of one line a second.
        budget.stop.wait(1.5)
    s.close()


def never_reader(port, budget, counters):
    while not budget.over():
        s, _ = login(port, "Nemolvaso", budget, rcvbuf=4096)
        if s is None:
            budget.stop.wait(1)
            continue
        counters.add("never-reader logins")
        s.settimeout(1.0)
        # Sends 60 KB chat lines and reads nothing, not even its own lines coming back; learns only
        # that the host closed it.
        line = message("CHAT", "Nemolvaso: " + "n" * 60000)
        while not budget.over():
            try:
                send(s, budget, line)
            except OSError:
                counters.add("never-reader cut off")
                break
            budget.stop.wait(0.2)
        s.close()


def drain(s):
    try:
        while s.recv(1 << 20):
            pass
    except OSError:
        pass


def chat_flooder(port, budget, counters):
    line = message("CHAT", "Arasztalo: " + "x" * 60000)
    while not budget.over():
        s, _ = login(port, "Arasztalo", budget)
        if s is None:
            budget.stop.wait(1)
            continue
        s.settimeout(None)
        threading.Thread(target=drain, args=(s,), daemon=True).start()
        try:
            # 50 lines a second, 3 MB/s: the host drops all but one a second.
            while not budget.over():
                for _ in range(5):
                    send(s, budget, line)
                    counters.add("flood lines")
                budget.stop.wait(0.1)
        except OSError:
            counters.add("flooder cut off")
        s.close()


def slow_loris(port, budget, counters):
    data = message("BELEP", "Lassu", "", "3")[:-1]
    while not budget.over():
        try:
            s = connect(port)
            for b in data:
                if budget.over():
                    break
                s.sendall(bytes([b]))
                budget.spend(1)
                budget.stop.wait(0.5)
            s.recv(1)
            s.close()
        except OSError:
            pass
        counters.add("slow-loris connections")


def garbage(port, budget, counters):
    rnd = random.Random(1)
    while not budget.over():
        try:
            s = connect(port)
            for _ in range(10):
                junk = bytes(rnd.getrandbits(8) for _ in range(rnd.randint(1, 4000))) + END
                send(s, budget, junk)
            s.close()
        except OSError:
            pass
        counters.add("garbage connections")
        budget.stop.wait(0.05)


def connect_close(port, budget, counters):
    while not budget.over():
        try:
            connect(port).close()
            counters.add("connect/close")
        except OSError:
            counters.add("connect failed")


def rss_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=int, default=600)
    parser.add_argument("--max-mb", type=int, default=4000)
    parser.add_argument("--program", help="the Tippkaro program (default: build it in build/release)")
    parser.add_argument("--only", help="run only these hostile peers, comma-separated: never_reader, chat_flooder, "
                        "slow_loris, garbage, connect_close")
    args = parser.parse_args()

    program = args.program
    if not program:
        subprocess.run(["bash", "-c", 'source scripts/common.sh && kp_build build/release '
                        '-DCMAKE_BUILD_TYPE=Release -DKP_BUILD_TESTS=OFF -DKP_BUILD_BENCH=OFF -- Tippkaro'],
                       cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
        program = os.path.join(ROOT, "build/release/tippkaro/ui/Tippkaro")

    folder = tempfile.mkdtemp(prefix="tippkaro-soak-")
    ini = os.path.join(folder, "Tippkaro.ini")
    with open(ini, "wb") as f:
        f.write(b"[Beallitasok]\r\nNev=Gazda\r\n[Jatekosok]\r\n"
                b"Jatekos1=1\r\nJatekos2=1\r\nJatekos3=1\r\nJatekos4=1\r\nJatekos5=3\r\n")
    log_path = os.path.join(folder, "kiszolgalo.log")
    log = open(log_path, "wb")
    host = subprocess.Popen([program, "--kiszolgalo", "--port", "0", "--ini", ini], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, env=dict(os.environ, HOME=folder, XDG_CONFIG_HOME=folder))
    first = host.stdout.readline()
    log.write(first)
    m = re.search(rb"a\(z\) (\d+) porton", first)
    if not m:
        print("The host did not start:", first.decode(errors="replace"))
        return 1
    port = int(m.group(1))
    threading.Thread(target=lambda: [log.write(l) for l in host.stdout], daemon=True).start()

    budget = Budget(args.seconds, args.max_mb * 1024 * 1024)
    counters = Counters()
    echoes = []
    wanted = set(args.only.split(",")) if args.only else None
    chosen = lambda peers: [p for p in peers if wanted is None or p.__name__ in wanted]
    peers = [measuring_player] + chosen([never_reader, chat_flooder])
    threads = [threading.Thread(target=p, args=(port, budget, counters) + ((echoes,) if p is measuring_player else ()),
                                daemon=True) for p in peers]
    for t in threads:
        t.start()
    time.sleep(3)  # the three players are in before the others knock
    for p in chosen([slow_loris, slow_loris, garbage, garbage, connect_close]):
        t = threading.Thread(target=p, args=(port, budget, counters), daemon=True)
        t.start()
        threads.append(t)

    started = time.monotonic()
    samples = [(0.0, rss_kb(host.pid))]
    print("%8s %10s %12s" % ("s", "RSS MB", "sent MB"))
    while not budget.over() and host.poll() is None:
        budget.stop.wait(10)
        samples.append((time.monotonic() - started, rss_kb(host.pid)))
        print("%8.0f %10.1f %12.1f" % (samples[-1][0], samples[-1][1] / 1024, budget.sent / 1048576), flush=True)
    budget.stop.set()
    alive = host.poll() is None
    for t in threads:
        t.join(10)
    host.terminate()
    host.wait(10)
    log.close()

    base = samples[1][1] if len(samples) > 1 else samples[0][1]
    print()
    print("host alive until the end: %s" % ("yes" if alive else "NO"))
    print("run: %.0f s, peers sent %.1f MB" % (time.monotonic() - started, budget.sent / 1048576))
    print("RSS: start %.1f MB, after 10 s %.1f MB, max %.1f MB, end %.1f MB, growth after 10 s %.1f MB" % (
        samples[0][1] / 1024, base / 1024, max(s for _, s in samples) / 1024, samples[-1][1] / 1024,
        (max(s for _, s in samples[1:]) - base) / 1024 if len(samples) > 1 else 0.0))
    if echoes:
        ordered = sorted(echoes)
        print("chat echo of the well-behaved player: %d lines, median %.2f ms, 99th %.2f ms, max %.2f ms" % (
            len(ordered), statistics.median(ordered), ordered[int(len(ordered) * 0.99) - 1 if len(ordered) > 1 else 0],
            ordered[-1]))
    for name in sorted(counters.values):
        print("%s: %d" % (name, counters.values[name]))
    with open(log_path, "rb") as f:
        lines = f.read().count(b"\n")
    print("host log: %d lines (%s)" % (lines, log_path))
    return 0 if alive else 1


if __name__ == "__main__":
    sys.exit(main())
