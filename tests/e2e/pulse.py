"""A PulseAudio server of the test's own, with nothing but a null sink, and
what was played into that sink recorded from its monitor (parec), with the
moment each sample was heard."""

import array
import bisect
import math
import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import wave

from xsession import wait_until

RATE = 22050  # samples a second: the clips', the sink's and the recording's


class PulseServer:
    """pulseaudio on a socket in a folder of its own; ended with close()."""

    def __init__(self):
        if not shutil.which("pulseaudio") or not shutil.which("parec"):
            raise RuntimeError("pulseaudio and parec are needed (scripts/setup.sh test installs them)")
        self.folder = tempfile.mkdtemp(prefix="plusszo-pulse-")
        self.socket = os.path.join(self.folder, "native")
        script = os.path.join(self.folder, "server.pa")
        with open(script, "w") as f:
            f.write("load-module module-null-sink sink_name=heard rate=%d channels=1\n" % RATE)
            f.write("load-module module-native-protocol-unix socket=%s auth-anonymous=1\n" % self.socket)
            f.write("set-default-sink heard\n")
        # The server's own files go into the folder too; no session bus, no
        # other server is looked for or started.
        self.env = dict(os.environ, HOME=self.folder, XDG_RUNTIME_DIR=self.folder, XDG_CONFIG_HOME=self.folder,
                        PULSE_SERVER="unix:" + self.socket, PULSE_RUNTIME_PATH=self.folder)
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self._log = open(os.path.join(self.folder, "server.log"), "w")
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--disallow-exit", "--log-target=stderr", "-F", script],
            env=self.env, stdout=self._log, stderr=subprocess.STDOUT, start_new_session=True)
        try:
            wait_until(lambda: self.process.poll() is not None or self.answers(), what="the sound server")
            if self.process.poll() is not None:
                raise RuntimeError("pulseaudio did not start:\n" + self.log())
        except BaseException:
            self.close()
            raise

    def answers(self):
        return subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode == 0

    def streams(self):
        """The playback streams the server has open."""
        result = subprocess.run(["pactl", "list", "short", "sink-inputs"], env=self.env, capture_output=True,
                                text=True, check=True)
        return [line for line in result.stdout.splitlines() if line.strip()]

    def log(self):
        with open(os.path.join(self.folder, "server.log")) as f:
            return f.read()

    def close(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGCONT)  # a test may have stopped it
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self._log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class Recording:
    """What the server's sink plays, from the moment it is made until close().
    sample_time(i) gives the moment (time.monotonic) sample i was heard."""

    def __init__(self, server):
        self._process = subprocess.Popen(
            ["parec", "--device=heard.monitor", "--format=s16le", "--rate=%d" % RATE, "--channels=1",
             "--latency-msec=10", "--raw"], env=server.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self._lock = threading.Lock()
        self._bytes = bytearray()
        self._ends = []   # samples heard by each read ...
        self._times = []  # ... and the moment of that read
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        wait_until(lambda: self.length() > 0, what="the first recorded samples")

    def _read(self):
        stream = self._process.stdout
        while True:
            chunk = os.read(stream.fileno(), 4096)
            if not chunk:
                return
            moment = time.monotonic()
            with self._lock:
                self._bytes += chunk
                self._ends.append(len(self._bytes) // 2)
                self._times.append(moment)

    def length(self):
        with self._lock:
            return len(self._bytes) // 2

    def samples(self):
        with self._lock:
            data = self._bytes[:len(self._bytes) // 2 * 2]
        return array.array("h", bytes(data))

    def sample_time(self, index):
        """The moment sample index was heard: the read that brought it, less
        the samples that came after it in that read."""
        with self._lock:
            at = bisect.bisect_right(self._ends, index)
            at = min(at, len(self._ends) - 1)
            return self._times[at] - (self._ends[at] - index) / RATE

    def sample_at(self, moment):
        """The first sample heard at or after the moment."""
        with self._lock:
            at = bisect.bisect_left(self._times, moment)
            if at >= len(self._times):
                return len(self._bytes) // 2
            return max(0, self._ends[at] - int((self._times[at] - moment) * RATE))

    def wait_past(self, moment):
        """Waits until the recording has gone past the moment."""
        wait_until(lambda: self.sample_time(self.length() - 1) > moment, what="the recording to go on")

    def close(self):
        self._process.terminate()
        self._process.wait()
        self._reader.join()
        self._process.stdout.close()


def tone_levels(samples, frequency, block=220):
    """The level (RMS, full scale 1.0) of a tone of that frequency in each
    block of samples (220: 10 ms), by Goertzel's filter."""
    coefficient = 2 * math.cos(2 * math.pi * frequency / RATE)
    levels = []
    for begin in range(0, len(samples) - block + 1, block):
        s1 = s2 = 0.0
        for x in samples[begin:begin + block]:
            s1, s2 = x / 32768 + coefficient * s1 - s2, s1
        power = s1 * s1 + s2 * s2 - coefficient * s1 * s2
        levels.append(math.sqrt(max(power, 0.0) * 2) / block)
    return levels


def write_tone(path, frequency, seconds, amplitude=0.3):
    """A clip of the program's format: a sine tone, faded in and out over 2 ms."""
    count = int(seconds * RATE)
    fade = int(0.002 * RATE)
    samples = array.array("h", (int(32767 * amplitude * min(1.0, i / fade, (count - 1 - i) / fade)
                                    * math.sin(2 * math.pi * frequency * i / RATE)) for i in range(count)))
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(samples.tobytes())
