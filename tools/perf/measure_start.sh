#!/usr/bin/env bash
# Measures one start of the game up to the main menu on the real clock, in a window on the
# present DISPLAY (start one with Xvfb when there is none), and prints one line:
#   start_to_menu_s     from launching the process to the first main-menu frame
#   loading_s           from the first queued asset to the end of loading
#   longest_loading_ms  the longest frame of the loading screen on the main thread
#   longest_update_ms   the longest update of those frames: the loading's own work in a frame
#                       (the rest of a frame is drawing and presenting it)
#   loading_frames      the frames the loading screen took
#   longest_menu_ms     the longest frame of the menu's first 60 frames (its first second),
#                       wall time from one frame's start to the next; the first one counts
#                       from the start of the loading screen's last frame, so it holds the
#                       change to the menu as well
#   rss_menu_mib        resident memory in the menu, 2.5 s after it appeared
#   hwm_menu_mib        the peak resident memory up to then
#
#   tools/perf/measure_start.sh [BUILD_DIR]     (default build/rel, a Release build)
#
# With PERF_LOG=FILE every line of the run is kept there, each with its time since launch.
# Run it several times and quote medians: the machine is shared.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build/rel}"
runner="$build/pennywick_scenario"
[ -x "$runner" ] || { echo "measure_start: no $runner (build it first)" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "measure_start: no DISPLAY" >&2; exit 2; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export XDG_DOCUMENTS_DIR="$tmp/docs"
mkdir -p "$XDG_DOCUMENTS_DIR"

perl -MTime::HiRes=time -e '
    my ($runner, $script, $shots, $keep) = @ARGV;
    my $start = time;
    my $pid = open(my $run, "-|") // die "measure_start: cannot start the runner\n";
    if ($pid == 0) {
        open(STDERR, ">&STDOUT");
        exec("stdbuf", "-oL", "-eL", $runner, "--window", "--stats", "--verbose", "--out", $shots, $script) or exit 127;
    }
    # Log lines come echoed as "  log| TEXT".
    my $log_prefix = qr/\s*log\| /;
    my $log;
    open($log, ">", $keep) or die "measure_start: $keep: $!\n" if $keep ne "";
    my ($menu, $coin, $first, $done, $frames, $longest, $update, $rss, $hwm);
    my ($switch, $menuLongest, $previous);
    while (my $line = <$run>) {
        my $t = time - $start;
        printf $log "%9.3f %s", $t, $line if $log;
        if (!defined $coin && $line =~ /^${log_prefix}Load texture: Coin\.png/) { $coin = $t; next; }
        if (defined $coin && !defined $first && $line =~ /^${log_prefix}Load (texture|animation|sound)/) {
            $first = $t;
        }
        if (!defined $done && $line =~ /^${log_prefix}Loading frames: (\d+)/) { $done = $t; $frames = $1; }
        $switch = $1 / 1000 if !defined $menu && $line =~ /^state \d+ from frame \d+, (\S+) ms after/;
        if (!defined $menu && $line =~ /: menu \(frame/) {
            $menu = $t;
            $menuLongest = $switch // 0;
            $previous = $t;
        }
        if (defined $menu && $line =~ /: menu frame \(frame/) {
            $menuLongest = $t - $previous if $t - $previous > $menuLongest;
            $previous = $t;
        }
        if ($line =~ /: resident \(frame/ && open(my $st, "<", "/proc/$pid/status")) {
            while (<$st>) {
                $rss = $1 / 1024 if /^VmRSS:\s+(\d+)/;
                $hwm = $1 / 1024 if /^VmHWM:\s+(\d+)/;
            }
        }
        $longest = $1 if $line =~ /^main thread per frame .*frame p50 \S+ p99 \S+ max (\S+)/;
        $update = $1 if $line =~ /^main thread per frame .*update p50 \S+ p99 \S+ max (\S+)/;
    }
    close($run);
    my $status = $? >> 8;
    die "measure_start: the run failed (status $status)\n" if $status != 0;
    die "measure_start: the run did not reach the menu\n"
        unless defined $menu && defined $first && defined $done && defined $rss;
    printf "start_to_menu_s %.2f loading_s %.2f longest_loading_ms %.1f longest_update_ms %.1f " .
           "loading_frames %d longest_menu_ms %.1f rss_menu_mib %.1f hwm_menu_mib %.1f\n",
           $menu, $done - $first, $longest // -1, $update // -1, $frames, $menuLongest * 1000,
           $rss, $hwm;
' "$runner" "$here/start_to_menu.txt" "$tmp/shots" "${PERF_LOG:-}"
