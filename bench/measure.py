"""Start-up time and memory beside a one-button Qt window, idle time, and memory over a long day."""

import re
import subprocess
import time
from contextlib import contextmanager
from pathlib import Path
from statistics import median

PROGRAM, YARDSTICK = "build/linux/velmaro", "build/linux/one_button"
STARTS = 30


@contextmanager
def running(*command):
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        yield process
    finally:
        process.terminate()
        process.wait()


@contextmanager
def watching():
    """Reports of each window that becomes active from now on."""
    with running("xprop", "-root", "-spy", "_NET_ACTIVE_WINDOW") as xprop:
        xprop.stdout.readline()
        yield xprop.stdout


def kibibytes(process, field):
    return int(re.search(rf"{field}:\s+(\d+)", Path(f"/proc/{process.pid}/status").read_text())[1])


def processor_ms(process):
    threads = Path(f"/proc/{process.pid}/task").iterdir()
    return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e6


def wait_for_window(activations, other_than=0):
    """Reads reports until another window is active, and returns that one."""
    for line in activations:
        window = re.search(r"0x\w+", line)
        if window and int(window[0], 16) not in (0, other_than):
            return int(window[0], 16)
    raise RuntimeError("the screen has gone")


def start_up(program):
    time.sleep(0.2)
    with watching() as activations:
        began = time.perf_counter()
        with running(program) as process:
            wait_for_window(activations)
            waited_ms = (time.perf_counter() - began) * 1e3
            # The first painting comes after the window does.
            time.sleep(0.3)
            return waited_ms, processor_ms(process), kibibytes(process, "VmHWM") / 1024


def compare_start_up():
    pairs = [(start_up(PROGRAM), start_up(YARDSTICK)) for _ in range(STARTS)]
    for index, name in enumerate(["ms to the first window", "ms of processor time", "MiB at peak"]):
        ours, yardstick = (median(pair[side][index] for pair in pairs) for side in (0, 1))
        print(f"{name}: {ours:.1f} against {yardstick:.1f}, {ours / yardstick:.2f} times")


def long_day():
    with watching() as activations, running(PROGRAM) as process:
        window = wait_for_window(activations)

        def go_on(keys):
            nonlocal window
            time.sleep(0.03)
            subprocess.run(["xdotool", "key", "--delay", "1", *keys.split()], check=True)
            window = wait_for_window(activations, other_than=window)

        # This form opens in a text box, where a caret might keep the program busy.
        go_on("Tab space")
        time.sleep(1)
        before = processor_ms(process)
        time.sleep(10)
        print(f"ms of processor time in 10 idle seconds: {processor_ms(process) - before:.1f}")

        for count in range(1, 1101):
            go_on(f"3 Tab 4 Tab 5 period {' '.join(str(count))} Tab space")
            go_on("shift+Tab space shift+Tab space")
            if count in (100, 600, 1100):
                print(f"KiB after {count} computations: {kibibytes(process, 'VmRSS')}")


with running("openbox", "--sm-disable"):
    time.sleep(1)
    compare_start_up()
    long_day()
