# gnuplot's chart of a well for the benchmarks (bench/compare.sh,
# bench/startup.sh): the semi-logarithmic chart `wellrun chart` draws, rows
# on the x axis labelled by their dates, 640 x 480 PNG through cairo.
#   gnuplot -c chart.gp WELL IMAGE          one well
#   gnuplot -c chart.gp WELLS IMAGES batch  every well of a directory
set terminal pngcairo size 640,480
set datafile separator ","
set xdata time
set timefmt "%m/%d/%Y"
set format x "%m/%y"
set logscale y
set yrange [1:100000]
set grid
set key below horizontal
gor(gas, oil) = (gas > 0 && oil > 0) ? gas / oil : 1/0
chart(well, image) = sprintf("set output '%s'; set title 'BENCHMARK PETROLEUM          FILE: %s'; plot '%s' using 1:2 with lines title 'Pressure', '' using 1:3 with lines title 'Gas', '' using 1:4 with lines title 'Oil', '' using 1:5 with lines title 'Water', '' using 1:(gor($3, $4)) with lines title 'GOR'", image, well, well)
if (ARGC == 2) {
  eval chart(ARG1, ARG2)
} else {  # a third argument: ARG1 is a directory of wells, ARG2 one for the images
  do for [well in system("ls ".ARG1."/*.TXT")] {
    eval chart(well, ARG2."/".system("basename ".well." .TXT").".png")
  }
}
