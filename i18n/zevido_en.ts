<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>BitLabels</name>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
        <message>
            <source>10</source>
            <translation>10</translation>
        </message>
        <message>
            <source>10楼</source>
            <translation>Floor 10</translation>
        </message>
        <message>
            <source>11</source>
            <translation>11</translation>
        </message>
        <message>
            <source>11楼</source>
            <translation>Floor 11</translation>
        </message>
        <message>
            <source>12</source>
            <translation>12</translation>
        </message>
        <message>
            <source>12楼</source>
            <translation>Floor 12</translation>
        </message>
        <message>
            <source>13</source>
            <translation>13</translation>
        </message>
        <message>
            <source>13楼</source>
            <translation>Floor 13</translation>
        </message>
        <message>
            <source>14</source>
            <translation>14</translation>
        </message>
        <message>
            <source>14楼</source>
            <translation>Floor 14</translation>
        </message>
        <message>
            <source>15</source>
            <translation>15</translation>
        </message>
        <message>
            <source>15楼</source>
            <translation>Floor 15</translation>
        </message>
        <message>
            <source>16</source>
            <translation>16</translation>
        </message>
        <message>
            <source>16楼</source>
            <translation>Floor 16</translation>
        </message>
        <message>
            <source>17楼</source>
            <translation>Floor 17</translation>
        </message>
        <message>
            <source>18楼</source>
            <translation>Floor 18</translation>
        </message>
        <message>
            <source>19楼</source>
            <translation>Floor 19</translation>
        </message>
        <message>
            <source>1楼</source>
            <translation>Floor 1</translation>
        </message>
        <message>
            <source>2</source>
            <translation>2</translation>
        </message>
        <message>
            <source>20楼</source>
            <translation>Floor 20</translation>
        </message>
        <message>
            <source>21楼</source>
            <translation>Floor 21</translation>
        </message>
        <message>
            <source>22楼</source>
            <translation>Floor 22</translation>
        </message>
        <message>
            <source>23楼</source>
            <translation>Floor 23</translation>
        </message>
        <message>
            <source>24楼</source>
            <translation>Floor 24</translation>
        </message>
        <message>
            <source>25楼</source>
            <translation>Floor 25</translation>
        </message>
        <message>
            <source>26楼</source>
            <translation>Floor 26</translation>
        </message>
        <message>
            <source>27楼</source>
            <translation>Floor 27</translation>
        </message>
        <message>
            <source>28楼</source>
            <translation>Floor 28</translation>
        </message>
        <message>
            <source>29楼</source>
            <translation>Floor 29</translation>
        </message>
        <message>
            <source>2楼</source>
            <translation>Floor 2</translation>
        </message>
        <message>
            <source>3</source>
            <translation>3</translation>
        </message>
        <message>
            <source>30楼</source>
            <translation>Floor 30</translation>
        </message>
        <message>
            <source>31楼</source>
            <translation>Floor 31</translation>
        </message>
        <message>
            <source>32楼</source>
            <translation>Floor 32</translation>
        </message>
        <message>
            <source>33楼</source>
            <translation>Floor 33</translation>
        </message>
        <message>
            <source>34楼</source>
            <translation>Floor 34</translation>
        </message>
        <message>
            <source>35楼</source>
            <translation>Floor 35</translation>
        </message>
        <message>
            <source>36楼</source>
            <translation>Floor 36</translation>
        </message>
        <message>
            <source>37楼</source>
            <translation>Floor 37</translation>
        </message>
        <message>
            <source>38楼</source>
            <translation>Floor 38</translation>
        </message>
        <message>
            <source>39楼</source>
            <translation>Floor 39</translation>
        </message>
        <message>
            <source>3楼</source>
            <translation>Floor 3</translation>
        </message>
        <message>
            <source>4</source>
            <translation>4</translation>
        </message>
        <message>
            <source>40楼</source>
            <translation>Floor 40</translation>
        </message>
        <message>
            <source>41楼</source>
            <translation>Floor 41</translation>
        </message>
        <message>
            <source>42楼</source>
            <translation>Floor 42</translation>
        </message>
        <message>
            <source>43楼</source>
            <translation>Floor 43</translation>
        </message>
        <message>
            <source>44楼</source>
            <translation>Floor 44</translation>
        </message>
        <message>
            <source>45楼</source>
            <translation>Floor 45</translation>
        </message>
        <message>
            <source>46楼</source>
            <translation>Floor 46</translation>
        </message>
        <message>
            <source>47楼</source>
            <translation>Floor 47</translation>
        </message>
        <message>
            <source>48楼</source>
            <translation>Floor 48</translation>
        </message>
        <message>
            <source>49楼</source>
            <translation>Floor 49</translation>
        </message>
        <message>
            <source>4楼</source>
            <translation>Floor 4</translation>
        </message>
        <message>
            <source>5</source>
            <translation>5</translation>
        </message>
        <message>
            <source>50楼</source>
            <translation>Floor 50</translation>
        </message>
        <message>
            <source>51楼</source>
            <translation>Floor 51</translation>
        </message>
        <message>
            <source>52楼</source>
            <translation>Floor 52</translation>
        </message>
        <message>
            <source>53楼</source>
            <translation>Floor 53</translation>
        </message>
        <message>
            <source>54楼</source>
            <translation>Floor 54</translation>
        </message>
        <message>
            <source>55楼</source>
            <translation>Floor 55</translation>
        </message>
        <message>
            <source>56楼</source>
            <translation>Floor 56</translation>
        </message>
        <message>
            <source>57楼</source>
            <translation>Floor 57</translation>
        </message>
        <message>
            <source>58楼</source>
            <translation>Floor 58</translation>
        </message>
        <message>
            <source>59楼</source>
            <translation>Floor 59</translation>
        </message>
        <message>
            <source>5楼</source>
            <translation>Floor 5</translation>
        </message>
        <message>
            <source>6</source>
            <translation>6</translation>
        </message>
        <message>
            <source>60楼</source>
            <translation>Floor 60</translation>
        </message>
        <message>
            <source>61楼</source>
            <translation>Floor 61</translation>
        </message>
        <message>
            <source>62楼</source>
            <translation>Floor 62</translation>
        </message>
        <message>
            <source>63楼</source>
            <translation>Floor 63</translation>
        </message>
        <message>
            <source>64楼</source>
            <translation>Floor 64</translation>
        </message>
        <message>
            <source>6楼</source>
            <translation>Floor 6</translation>
        </message>
        <message>
            <source>7</source>
            <translation>7</translation>
        </message>
        <message>
            <source>7楼</source>
            <translation>Floor 7</translation>
        </message>
        <message>
            <source>8</source>
            <translation>8</translation>
        </message>
        <message>
            <source>8楼</source>
            <translation>Floor 8</translation>
        </message>
        <message>
            <source>9</source>
            <translation>9</translation>
        </message>
        <message>
            <source>9楼</source>
            <translation>Floor 9</translation>
        </message>
        <message>
            <source>TX0</source>
            <translation>TX0</translation>
        </message>
        <message>
            <source>TX0司机直驶</source>
            <translation>TX0 attendant non-stop</translation>
        </message>
        <message>
            <source>TX1</source>
            <translation>TX1</translation>
        </message>
        <message>
            <source>TX10</source>
            <translation>TX10</translation>
        </message>
        <message>
            <source>TX11</source>
            <translation>TX11</translation>
        </message>
        <message>
            <source>TX12</source>
            <translation>TX12</translation>
        </message>
        <message>
            <source>TX13</source>
            <translation>TX13</translation>
        </message>
        <message>
            <source>TX14</source>
            <translation>TX14</translation>
        </message>
        <message>
            <source>TX15</source>
            <translation>TX15</translation>
        </message>
        <message>
            <source>TX16</source>
            <translation>TX16</translation>
        </message>
        <message>
            <source>TX17</source>
            <translation>TX17</translation>
        </message>
        <message>
            <source>TX18</source>
            <translation>TX18</translation>
        </message>
        <message>
            <source>TX19</source>
            <translation>TX19</translation>
        </message>
        <message>
            <source>TX1前门光幕</source>
            <translation>TX1 front door light curtain</translation>
        </message>
        <message>
            <source>TX2</source>
            <translation>TX2</translation>
        </message>
        <message>
            <source>TX20</source>
            <translation>TX20</translation>
        </message>
        <message>
            <source>TX21</source>
            <translation>TX21</translation>
        </message>
        <message>
            <source>TX22</source>
            <translation>TX22</translation>
        </message>
        <message>
            <source>TX23</source>
            <translation>TX23</translation>
        </message>
        <message>
            <source>TX24</source>
            <translation>TX24</translation>
        </message>
        <message>
            <source>TX25</source>
            <translation>TX25</translation>
        </message>
        <message>
            <source>TX26</source>
            <translation>TX26</translation>
        </message>
        <message>
            <source>TX27</source>
            <translation>TX27</translation>
        </message>
        <message>
            <source>TX28</source>
            <translation>TX28</translation>
        </message>
        <message>
            <source>TX29</source>
            <translation>TX29</translation>
        </message>
        <message>
            <source>TX2后门光幕</source>
            <translation>TX2 rear door light curtain</translation>
        </message>
        <message>
            <source>TX3</source>
            <translation>TX3</translation>
        </message>
        <message>
            <source>TX30</source>
            <translation>TX30</translation>
        </message>
        <message>
            <source>TX31</source>
            <translation>TX31</translation>
        </message>
        <message>
            <source>TX3后门开门到位</source>
            <translation>TX3 rear door open limit</translation>
        </message>
        <message>
            <source>TX4</source>
            <translation>TX4</translation>
        </message>
        <message>
            <source>TX4后门关门到位</source>
            <translation>TX4 rear door close limit</translation>
        </message>
        <message>
            <source>TX5</source>
            <translation>TX5</translation>
        </message>
        <message>
            <source>TX5后门安全触板</source>
            <translation>TX5 rear door safety edge</translation>
        </message>
        <message>
            <source>TX6</source>
            <translation>TX6</translation>
        </message>
        <message>
            <source>TX7</source>
            <translation>TX7</translation>
        </message>
        <message>
            <source>TX8</source>
            <translation>TX8</translation>
        </message>
        <message>
            <source>TX9</source>
            <translation>TX9</translation>
        </message>
        <message>
            <source>X0</source>
            <translation>X0</translation>
        </message>
        <message>
            <source>X0上行限位</source>
            <translation>X0 up limit</translation>
        </message>
        <message>
            <source>X1</source>
            <translation>X1</translation>
        </message>
        <message>
            <source>X10</source>
            <translation>X10</translation>
        </message>
        <message>
            <source>X10安全回路</source>
            <translation>X10 safety circuit</translation>
        </message>
        <message>
            <source>X11</source>
            <translation>X11</translation>
        </message>
        <message>
            <source>X11厅门锁回路</source>
            <translation>X11 landing door lock circuit</translation>
        </message>
        <message>
            <source>X12</source>
            <translation>X12</translation>
        </message>
        <message>
            <source>X13</source>
            <translation>X13</translation>
        </message>
        <message>
            <source>X14</source>
            <translation>X14</translation>
        </message>
        <message>
            <source>X15</source>
            <translation>X15</translation>
        </message>
        <message>
            <source>X16</source>
            <translation>X16</translation>
        </message>
        <message>
            <source>X17</source>
            <translation>X17</translation>
        </message>
        <message>
            <source>X17锁梯开关</source>
            <translation>X17 lock-out switch</translation>
        </message>
        <message>
            <source>X18</source>
            <translation>X18</translation>
        </message>
        <message>
            <source>X18火灾管制</source>
            <translation>X18 fire emergency</translation>
        </message>
        <message>
            <source>X19</source>
            <translation>X19</translation>
        </message>
        <message>
            <source>X19上多层强慢</source>
            <translation>X19 up multi-floor slowdown</translation>
        </message>
        <message>
            <source>X1下行限位</source>
            <translation>X1 down limit</translation>
        </message>
        <message>
            <source>X2</source>
            <translation>X2</translation>
        </message>
        <message>
            <source>X20</source>
            <translation>X20</translation>
        </message>
        <message>
            <source>X20下多层强慢</source>
            <translation>X20 down multi-floor slowdown</translation>
        </message>
        <message>
            <source>X21</source>
            <translation>X21</translation>
        </message>
        <message>
            <source>X22</source>
            <translation>X22</translation>
        </message>
        <message>
            <source>X23</source>
            <translation>X23</translation>
        </message>
        <message>
            <source>X24</source>
            <translation>X24</translation>
        </message>
        <message>
            <source>X24前门开门到位</source>
            <translation>X24 front door open limit</translation>
        </message>
        <message>
            <source>X25</source>
            <translation>X25</translation>
        </message>
        <message>
            <source>X25前门关门到位</source>
            <translation>X25 front door close limit</translation>
        </message>
        <message>
            <source>X26</source>
            <translation>X26</translation>
        </message>
        <message>
            <source>X26前门安全触板</source>
            <translation>X26 front door safety edge</translation>
        </message>
        <message>
            <source>X27</source>
            <translation>X27</translation>
        </message>
        <message>
            <source>X27超载</source>
            <translation>X27 overload</translation>
        </message>
        <message>
            <source>X28</source>
            <translation>X28</translation>
        </message>
        <message>
            <source>X28满载</source>
            <translation>X28 full load</translation>
        </message>
        <message>
            <source>X29</source>
            <translation>X29</translation>
        </message>
        <message>
            <source>X29轻载</source>
            <translation>X29 light load</translation>
        </message>
        <message>
            <source>X2上单层强慢</source>
            <translation>X2 up one-floor slowdown</translation>
        </message>
        <message>
            <source>X3</source>
            <translation>X3</translation>
        </message>
        <message>
            <source>X30</source>
            <translation>X30</translation>
        </message>
        <message>
            <source>X30司机开关</source>
            <translation>X30 attendant switch</translation>
        </message>
        <message>
            <source>X31</source>
            <translation>X31</translation>
        </message>
        <message>
            <source>X31专用开关</source>
            <translation>X31 dedicated switch</translation>
        </message>
        <message>
            <source>X3下单层强慢</source>
            <translation>X3 down one-floor slowdown</translation>
        </message>
        <message>
            <source>X4</source>
            <translation>X4</translation>
        </message>
        <message>
            <source>X4上平层开关</source>
            <translation>X4 up levelling switch</translation>
        </message>
        <message>
            <source>X5</source>
            <translation>X5</translation>
        </message>
        <message>
            <source>X5下平层开关</source>
            <translation>X5 down levelling switch</translation>
        </message>
        <message>
            <source>X6</source>
            <translation>X6</translation>
        </message>
        <message>
            <source>X6上行信号</source>
            <translation>X6 up signal</translation>
        </message>
        <message>
            <source>X7</source>
            <translation>X7</translation>
        </message>
        <message>
            <source>X7下行信号</source>
            <translation>X7 down signal</translation>
        </message>
        <message>
            <source>X8</source>
            <translation>X8</translation>
        </message>
        <message>
            <source>X9</source>
            <translation>X9</translation>
        </message>
        <message>
            <source>X9消防开关</source>
            <translation>X9 fire service switch</translation>
        </message>
        <message>
            <source>备用</source>
            <translation>Spare</translation>
        </message>
    </context>
    <context>
        <name>CComPort</name>
        <message>
            <source>串口设备 %1 不存在</source>
            <translation>Serial device %1 does not exist</translation>
        </message>
        <message>
            <source>串口 %1 无法打开</source>
            <translation>Serial port %1 cannot be opened</translation>
        </message>
    </context>
    <context>
        <name>CommandMeanings</name>
        <message>
            <source>I/O状态查询</source>
            <translation>I/O status query</translation>
        </message>
        <message>
            <source>IC卡授权</source>
            <translation>IC card authorisation</translation>
        </message>
        <message>
            <source>井道数据查询</source>
            <translation>Shaft datum query</translation>
        </message>
        <message>
            <source>井道自学习</source>
            <translation>Shaft learning</translation>
        </message>
        <message>
            <source>写参数</source>
            <translation>Write parameter</translation>
        </message>
        <message>
            <source>写楼层锁定时段</source>
            <translation>Write floor lock period</translation>
        </message>
        <message>
            <source>参数复位</source>
            <translation>Parameter reset</translation>
        </message>
        <message>
            <source>呼梯查询</source>
            <translation>Call query</translation>
        </message>
        <message>
            <source>复位</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>密码登录</source>
            <translation>Password login</translation>
        </message>
        <message>
            <source>故障事件</source>
            <translation>Fault event</translation>
        </message>
        <message>
            <source>故障确认</source>
            <translation>Fault acknowledgement</translation>
        </message>
        <message>
            <source>故障记录复位</source>
            <translation>Fault record reset</translation>
        </message>
        <message>
            <source>故障记录查询</source>
            <translation>Fault record query</translation>
        </message>
        <message>
            <source>时钟查询</source>
            <translation>Clock query</translation>
        </message>
        <message>
            <source>权限查询</source>
            <translation>Access query</translation>
        </message>
        <message>
            <source>楼层锁定时段查询</source>
            <translation>Floor lock period query</translation>
        </message>
        <message>
            <source>状态查询</source>
            <translation>Status query</translation>
        </message>
        <message>
            <source>电梯编号查询</source>
            <translation>Elevator ID query</translation>
        </message>
        <message>
            <source>电话号码/运行次数查询</source>
            <translation>Telephone number / run count query</translation>
        </message>
        <message>
            <source>登记呼梯</source>
            <translation>Register call</translation>
        </message>
        <message>
            <source>程序版本查询</source>
            <translation>Program version query</translation>
        </message>
        <message>
            <source>设置时钟</source>
            <translation>Set clock</translation>
        </message>
        <message>
            <source>设置电梯编号</source>
            <translation>Set elevator ID</translation>
        </message>
        <message>
            <source>设置电话号码</source>
            <translation>Set telephone number</translation>
        </message>
        <message>
            <source>读参数</source>
            <translation>Read parameter</translation>
        </message>
        <message>
            <source>运行次数复位</source>
            <translation>Run count reset</translation>
        </message>
        <message>
            <source>运行次数查询</source>
            <translation>Run count query</translation>
        </message>
        <message>
            <source>速度查询</source>
            <translation>Speed query</translation>
        </message>
    </context>
    <context>
        <name>DisplayCodes</name>
        <message>
            <source>出口</source>
            <translation>Exit</translation>
        </message>
    </context>
    <context>
        <name>ShaftItems</name>
        <message>
            <source>10楼</source>
            <translation>Floor 10</translation>
        </message>
        <message>
            <source>11楼</source>
            <translation>Floor 11</translation>
        </message>
        <message>
            <source>12楼</source>
            <translation>Floor 12</translation>
        </message>
        <message>
            <source>13楼</source>
            <translation>Floor 13</translation>
        </message>
        <message>
            <source>14楼</source>
            <translation>Floor 14</translation>
        </message>
        <message>
            <source>15楼</source>
            <translation>Floor 15</translation>
        </message>
        <message>
            <source>16楼</source>
            <translation>Floor 16</translation>
        </message>
        <message>
            <source>17楼</source>
            <translation>Floor 17</translation>
        </message>
        <message>
            <source>18楼</source>
            <translation>Floor 18</translation>
        </message>
        <message>
            <source>19楼</source>
            <translation>Floor 19</translation>
        </message>
        <message>
            <source>1层上强慢开关位置</source>
            <translation>Up slowdown switch 1 position</translation>
        </message>
        <message>
            <source>1层下强慢开关位置</source>
            <translation>Down slowdown switch 1 position</translation>
        </message>
        <message>
            <source>1楼</source>
            <translation>Floor 1</translation>
        </message>
        <message>
            <source>20楼</source>
            <translation>Floor 20</translation>
        </message>
        <message>
            <source>21楼</source>
            <translation>Floor 21</translation>
        </message>
        <message>
            <source>22楼</source>
            <translation>Floor 22</translation>
        </message>
        <message>
            <source>23楼</source>
            <translation>Floor 23</translation>
        </message>
        <message>
            <source>24楼</source>
            <translation>Floor 24</translation>
        </message>
        <message>
            <source>25楼</source>
            <translation>Floor 25</translation>
        </message>
        <message>
            <source>26楼</source>
            <translation>Floor 26</translation>
        </message>
        <message>
            <source>27楼</source>
            <translation>Floor 27</translation>
        </message>
        <message>
            <source>28楼</source>
            <translation>Floor 28</translation>
        </message>
        <message>
            <source>29楼</source>
            <translation>Floor 29</translation>
        </message>
        <message>
            <source>2层上强慢开关位置</source>
            <translation>Up slowdown switch 2 position</translation>
        </message>
        <message>
            <source>2层下强慢开关位置</source>
            <translation>Down slowdown switch 2 position</translation>
        </message>
        <message>
            <source>2楼</source>
            <translation>Floor 2</translation>
        </message>
        <message>
            <source>30楼</source>
            <translation>Floor 30</translation>
        </message>
        <message>
            <source>31楼</source>
            <translation>Floor 31</translation>
        </message>
        <message>
            <source>32楼</source>
            <translation>Floor 32</translation>
        </message>
        <message>
            <source>33楼</source>
            <translation>Floor 33</translation>
        </message>
        <message>
            <source>34楼</source>
            <translation>Floor 34</translation>
        </message>
        <message>
            <source>35楼</source>
            <translation>Floor 35</translation>
        </message>
        <message>
            <source>36楼</source>
            <translation>Floor 36</translation>
        </message>
        <message>
            <source>37楼</source>
            <translation>Floor 37</translation>
        </message>
        <message>
            <source>38楼</source>
            <translation>Floor 38</translation>
        </message>
        <message>
            <source>39楼</source>
            <translation>Floor 39</translation>
        </message>
        <message>
            <source>3层上强慢开关位置</source>
            <translation>Up slowdown switch 3 position</translation>
        </message>
        <message>
            <source>3层下强慢开关位置</source>
            <translation>Down slowdown switch 3 position</translation>
        </message>
        <message>
            <source>3楼</source>
            <translation>Floor 3</translation>
        </message>
        <message>
            <source>40楼</source>
            <translation>Floor 40</translation>
        </message>
        <message>
            <source>41楼</source>
            <translation>Floor 41</translation>
        </message>
        <message>
            <source>42楼</source>
            <translation>Floor 42</translation>
        </message>
        <message>
            <source>43楼</source>
            <translation>Floor 43</translation>
        </message>
        <message>
            <source>44楼</source>
            <translation>Floor 44</translation>
        </message>
        <message>
            <source>45楼</source>
            <translation>Floor 45</translation>
        </message>
        <message>
            <source>46楼</source>
            <translation>Floor 46</translation>
        </message>
        <message>
            <source>47楼</source>
            <translation>Floor 47</translation>
        </message>
        <message>
            <source>48楼</source>
            <translation>Floor 48</translation>
        </message>
        <message>
            <source>49楼</source>
            <translation>Floor 49</translation>
        </message>
        <message>
            <source>4层上强慢开关位置</source>
            <translation>Up slowdown switch 4 position</translation>
        </message>
        <message>
            <source>4层下强慢开关位置</source>
            <translation>Down slowdown switch 4 position</translation>
        </message>
        <message>
            <source>4楼</source>
            <translation>Floor 4</translation>
        </message>
        <message>
            <source>50楼</source>
            <translation>Floor 50</translation>
        </message>
        <message>
            <source>51楼</source>
            <translation>Floor 51</translation>
        </message>
        <message>
            <source>52楼</source>
            <translation>Floor 52</translation>
        </message>
        <message>
            <source>53楼</source>
            <translation>Floor 53</translation>
        </message>
        <message>
            <source>54楼</source>
            <translation>Floor 54</translation>
        </message>
        <message>
            <source>55楼</source>
            <translation>Floor 55</translation>
        </message>
        <message>
            <source>56楼</source>
            <translation>Floor 56</translation>
        </message>
        <message>
            <source>57楼</source>
            <translation>Floor 57</translation>
        </message>
        <message>
            <source>58楼</source>
            <translation>Floor 58</translation>
        </message>
        <message>
            <source>59楼</source>
            <translation>Floor 59</translation>
        </message>
        <message>
            <source>5楼</source>
            <translation>Floor 5</translation>
        </message>
        <message>
            <source>60楼</source>
            <translation>Floor 60</translation>
        </message>
        <message>
            <source>61楼</source>
            <translation>Floor 61</translation>
        </message>
        <message>
            <source>62楼</source>
            <translation>Floor 62</translation>
        </message>
        <message>
            <source>63楼</source>
            <translation>Floor 63</translation>
        </message>
        <message>
            <source>64楼</source>
            <translation>Floor 64</translation>
        </message>
        <message>
            <source>6楼</source>
            <translation>Floor 6</translation>
        </message>
        <message>
            <source>7楼</source>
            <translation>Floor 7</translation>
        </message>
        <message>
            <source>8楼</source>
            <translation>Floor 8</translation>
        </message>
        <message>
            <source>9楼</source>
            <translation>Floor 9</translation>
        </message>
        <message>
            <source>单层上强慢开关位置</source>
            <translation>Up one-floor slowdown switch position</translation>
        </message>
        <message>
            <source>单层下强慢开关位置</source>
            <translation>Down one-floor slowdown switch position</translation>
        </message>
        <message>
            <source>双层上强慢开关位置</source>
            <translation>Up two-floor slowdown switch position</translation>
        </message>
        <message>
            <source>双层下强慢开关位置</source>
            <translation>Down two-floor slowdown switch position</translation>
        </message>
        <message>
            <source>平层开关中心距</source>
            <translation>Levelling switch centre distance</translation>
        </message>
        <message>
            <source>平层插板长度平层开关间距之和</source>
            <translation>Levelling vane length plus levelling switch spacing</translation>
        </message>
    </context>
    <context>
        <name>StatusTexts</name>
        <message>
            <source>关门</source>
            <translation>Closing</translation>
        </message>
        <message>
            <source>单梯</source>
            <translation>Simplex</translation>
        </message>
        <message>
            <source>司机</source>
            <translation>Attendant</translation>
        </message>
        <message>
            <source>安全回路</source>
            <translation>Safety circuit</translation>
        </message>
        <message>
            <source>开门</source>
            <translation>Opening</translation>
        </message>
        <message>
            <source>故障</source>
            <translation>Fault</translation>
        </message>
        <message>
            <source>检修</source>
            <translation>Inspection</translation>
        </message>
        <message>
            <source>消防</source>
            <translation>Fire service</translation>
        </message>
        <message>
            <source>满载</source>
            <translation>Full load</translation>
        </message>
        <message>
            <source>独立</source>
            <translation>Independent</translation>
        </message>
        <message>
            <source>群控</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>自动</source>
            <translation>Automatic</translation>
        </message>
        <message>
            <source>超载</source>
            <translation>Overload</translation>
        </message>
        <message>
            <source>运行</source>
            <translation>Running</translation>
        </message>
        <message>
            <source>速度: </source>
            <translation>Speed: </translation>
        </message>
        <message>
            <source>锁梯</source>
            <translation>Locked out</translation>
        </message>
        <message>
            <source>门锁开启</source>
            <translation>Door lock open</translation>
        </message>
        <message>
            <source>门锁闭合</source>
            <translation>Door lock closed</translation>
        </message>
    </context>
    <context>
        <name>TextTable</name>
        <message>
            <source>变频电梯模拟量速度给定时，加速斜率</source>
            <comment>1</comment>
            <translation>Acceleration slope (VVVF, analogue speed reference)</translation>
        </message>
        <message>
            <source>变频电梯模拟量速度给定时，减速斜率</source>
            <comment>2</comment>
            <translation>Deceleration slope (VVVF, analogue speed reference)</translation>
        </message>
        <message>
            <source>变频电梯模拟量速度给定时，起动时圆角时间（T0）,双速梯时，1A接触器延迟吸合时间</source>
            <comment>3</comment>
            <translation>Start rounding time T0 (VVVF, analogue reference); two-speed: 1A contactor pull-in delay</translation>
        </message>
        <message>
            <source>变频电梯模拟量速度给定时，加速末时圆角时间（T1）,双速梯时，2A接触器延迟吸合时间</source>
            <comment>4</comment>
            <translation>End-of-acceleration rounding time T1 (VVVF, analogue reference); two-speed: 2A contactor pull-in delay</translation>
        </message>
        <message>
            <source>变频电梯模拟量速度给定时，减速初时圆角时间（T2）,双速梯时，3A接触器延迟吸合时间</source>
            <comment>5</comment>
            <translation>Start-of-deceleration rounding time T2 (VVVF, analogue reference); two-speed: 3A contactor pull-in delay</translation>
        </message>
        <message>
            <source>变频电梯模拟量速度给定时，减速末时圆角时间（T3）,双速梯时，4A接触器延迟吸合时间</source>
            <comment>6</comment>
            <translation>End-of-deceleration rounding time T3 (VVVF, analogue reference); two-speed: 4A contactor pull-in delay</translation>
        </message>
        <message>
            <source>电梯额定速度</source>
            <comment>7</comment>
            <translation>Rated elevator speed</translation>
        </message>
        <message>
            <source>电梯额定速度时电机每分钟转速（F162＝0）或者限速器转盘轮子直径（编码起装在限速器侧时F162=1）</source>
            <comment>8</comment>
            <translation>Motor rpm at rated speed (F162=0), or governor sheave diameter (encoder on the governor, F162=1)</translation>
        </message>
        <message>
            <source>用于位置检测的编码器每转脉冲数</source>
            <comment>9</comment>
            <translation>Encoder pulses per revolution for position detection</translation>
        </message>
        <message>
            <source>基站位置（包括自动返基、锁梯返基基站）</source>
            <comment>10</comment>
            <translation>Home floor (also for automatic return and lock-out return)</translation>
        </message>
        <message>
            <source>偏置实层数</source>
            <comment>11</comment>
            <translation>Offset of real floors</translation>
        </message>
        <message>
            <source>最大楼层数（平层插板数）</source>
            <comment>12</comment>
            <translation>Highest floor (number of levelling vanes)</translation>
        </message>
        <message>
            <source>检修速度</source>
            <comment>13</comment>
            <translation>Inspection speed</translation>
        </message>
        <message>
            <source>返平层速度</source>
            <comment>14</comment>
            <translation>Re-levelling speed</translation>
        </message>
        <message>
            <source>关门延时1：响应召唤停梯时开门保持时间；手拉门时，为调整从厅门关好后到可以响应外召唤的延迟时间</source>
            <comment>15</comment>
            <translation>Door close delay 1: door hold time at a hall call stop; manual doors: delay from landing door closed to answering hall calls</translation>
        </message>
        <message>
            <source>关门延时2：响应内选停梯时开门保持时间</source>
            <comment>16</comment>
            <translation>Door close delay 2: door hold time at a car call stop</translation>
        </message>
        <message>
            <source>开闸延时：从内部启动指令到开始打开抱闸的延时时间</source>
            <comment>17</comment>
            <translation>Brake open delay: from the internal start command to opening the brake</translation>
        </message>
        <message>
            <source>抱闸延时：从内部停车指令到开始抱闸的延时时间</source>
            <comment>18</comment>
            <translation>Brake apply delay: from the internal stop command to applying the brake</translation>
        </message>
        <message>
            <source>消防基站</source>
            <comment>19</comment>
            <translation>Fire service floor</translation>
        </message>
        <message>
            <source>第二消防基站</source>
            <comment>20</comment>
            <translation>Second fire service floor</translation>
        </message>
        <message>
            <source>延迟返基时间</source>
            <comment>21</comment>
            <translation>Delay before returning home</translation>
        </message>
        <message>
            <source>平层开关动作延迟时间</source>
            <comment>22</comment>
            <translation>Levelling switch action delay</translation>
        </message>
        <message>
            <source>并联时第二基站(0：没有第二基站)</source>
            <comment>23</comment>
            <translation>Second home floor in duplex (0: none)</translation>
        </message>
        <message>
            <source>并联模式：0-单梯或并联主梯；1-并联副梯；2-群控</source>
            <comment>24</comment>
            <translation>Duplex mode: 0 simplex or duplex master; 1 duplex slave; 2 group control</translation>
        </message>
        <message>
            <source>驱动模式：0-数字量；1-模拟量</source>
            <comment>25</comment>
            <translation>Drive mode: 0 digital; 1 analogue</translation>
        </message>
        <message>
            <source>主板输入常开/常闭设定(对应X0到X15)</source>
            <comment>26</comment>
            <translation>Main board inputs NO/NC (X0 to X15)</translation>
        </message>
        <message>
            <source>主板输入常开/常闭设定(对应X16到X31)</source>
            <comment>27</comment>
            <translation>Main board inputs NO/NC (X16 to X31)</translation>
        </message>
        <message>
            <source>主轿厢板输入常开/常闭设定(对应TX0到TX15)</source>
            <comment>28</comment>
            <translation>Car board inputs NO/NC (TX0 to TX15)</translation>
        </message>
        <message>
            <source>主轿厢板输入常开/常闭设定(对应TX16到31)</source>
            <comment>29</comment>
            <translation>Car board inputs NO/NC (TX16 to 31)</translation>
        </message>
        <message>
            <source>单梯设定的服务层(对应1到16层)</source>
            <comment>30</comment>
            <translation>Served floors in simplex (floors 1 to 16)</translation>
        </message>
        <message>
            <source>单梯设定的服务层(对应17到32层)</source>
            <comment>31</comment>
            <translation>Served floors in simplex (floors 17 to 32)</translation>
        </message>
        <message>
            <source>单梯设定的服务层(对应33到48层)</source>
            <comment>32</comment>
            <translation>Served floors in simplex (floors 33 to 48)</translation>
        </message>
        <message>
            <source>数字量时设置变频器的类型代码：0－YASKAWA,CT,FUJI, CT MENTOR II；1－SIMENS；2－KEB；3－MICO；4－SEIE；5－Dietz</source>
            <comment>33</comment>
            <translation>Drive type code for digital reference: 0 YASKAWA, CT, FUJI, CT MENTOR II; 1 SIMENS; 2 KEB; 3 MICO; 4 SEIE; 5 Dietz</translation>
        </message>
        <message>
            <source>自动运行次数</source>
            <comment>34</comment>
            <translation>Number of automatic test runs</translation>
        </message>
        <message>
            <source>调试运行时，自动运行次数限制</source>
            <comment>35</comment>
            <translation>Limit of automatic runs in test operation</translation>
        </message>
        <message>
            <source>消防模式：0：中国（包括港、澳）标准；1：北美标准1；2：北美标准2</source>
            <comment>36</comment>
            <translation>Fire service mode: 0 Chinese standard (incl. Hong Kong, Macau); 1 North American standard 1; 2 North American standard 2</translation>
        </message>
        <message>
            <source>抱闸开关触点检测时间：无该触点检测时设为0</source>
            <comment>37</comment>
            <translation>Brake switch contact check time (0 without that contact)</translation>
        </message>
        <message>
            <source>密码1</source>
            <comment>38</comment>
            <translation>Password 1</translation>
        </message>
        <message>
            <source>密码2</source>
            <comment>39</comment>
            <translation>Password 2</translation>
        </message>
        <message>
            <source>密码3</source>
            <comment>40</comment>
            <translation>Password 3 </translation>
        </message>
        <message>
            <source>运行次数限制</source>
            <comment>41</comment>
            <translation>Run count limit</translation>
        </message>
        <message>
            <source>防犯罪运行基站</source>
            <comment>42</comment>
            <translation>Anti-crime run floor</translation>
        </message>
        <message>
            <source>keb变频器配异步电动机：0-否  1-是</source>
            <comment>43</comment>
            <translation>KEB drive with asynchronous motor: 0 no, 1 yes</translation>
        </message>
        <message>
            <source>司机状态时蜂鸣和按钮灯模式：0－无蜂鸣无闪烁（标准司机模式）；1－有蜂鸣无闪烁（标准司机模式）；2－无蜂鸣有闪烁（标准司机模式）；3－有蜂鸣有闪烁（标准司机模式）；16－无蜂鸣无闪烁（老式司机模式）；17－有蜂鸣无闪烁（老式司机模式）；18－无蜂鸣有闪烁（老式司机模式）；19－有蜂鸣有闪烁（老式司机模式）</source>
            <comment>44</comment>
            <translation>Buzzer and button lamps in attendant mode: 0 no buzzer, no flashing (standard); 1 buzzer, no flashing (standard); 2 no buzzer, flashing (standard); 3 buzzer and flashing (standard); 16 no buzzer, no flashing (old style); 17 buzzer, no flashing (old style); 18 no buzzer, flashing (old style); 19 buzzer and flashing (old style)</translation>
        </message>
        <message>
            <source>RS-485串行通讯本机地址（255：RS-232通信)</source>
            <comment>45</comment>
            <translation>RS-485 station address (255: RS-232)</translation>
        </message>
        <message>
            <source>变频电梯数字量段速速度给定时，单层减速距离或不超过1米/秒电梯的多层减速距离</source>
            <comment>46</comment>
            <translation>One-floor slowdown distance (VVVF, digital multi-speed), or multi-floor slowdown distance up to 1 m/s</translation>
        </message>
        <message>
            <source>变频电梯数字量段速速度给定时，双层减速距离或不超过1.75米/秒电梯的多层减速距离</source>
            <comment>47</comment>
            <translation>Two-floor slowdown distance (VVVF, digital multi-speed), or multi-floor slowdown distance up to 1.75 m/s</translation>
        </message>
        <message>
            <source>变频电梯数字量段速速度给定时，多层减速距离</source>
            <comment>48</comment>
            <translation>Multi-floor slowdown distance (VVVF, digital multi-speed)</translation>
        </message>
        <message>
            <source>数字量段给定时再平层时间设定</source>
            <comment>49</comment>
            <translation>Re-levelling time (digital multi-speed)</translation>
        </message>
        <message>
            <source>自动返基站模式：0：无 ；1：有，返基后闭门待梯；2：有，返基后开门待梯</source>
            <comment>50</comment>
            <translation>Automatic return home: 0 off; 1 on, wait with doors closed; 2 on, wait with doors open</translation>
        </message>
        <message>
            <source>每层楼前门能否开门设定值（对应1到16实层）</source>
            <comment>51</comment>
            <translation>Front door allowed per floor (real floors 1 to 16)</translation>
        </message>
        <message>
            <source>每层楼前门能否开门设定值（对应17到32实层）</source>
            <comment>52</comment>
            <translation>Front door allowed per floor (real floors 17 to 32)</translation>
        </message>
        <message>
            <source>每层楼前门能否开门设定值（对应33到48实层）</source>
            <comment>53</comment>
            <translation>Front door allowed per floor (real floors 33 to 48)</translation>
        </message>
        <message>
            <source>每层楼后门能否开门设定值（对应1到16实层）</source>
            <comment>54</comment>
            <translation>Rear door allowed per floor (real floors 1 to 16)</translation>
        </message>
        <message>
            <source>每层楼后门能否开门设定值（对应17到32实层）</source>
            <comment>55</comment>
            <translation>Rear door allowed per floor (real floors 17 to 32)</translation>
        </message>
        <message>
            <source>每层楼后门能否开门设定值（对应33到48实层）</source>
            <comment>56</comment>
            <translation>Rear door allowed per floor (real floors 33 to 48)</translation>
        </message>
        <message>
            <source>变频电梯模拟量速度给定时，上行时计算曲线时剩距离补偿（修正平层）</source>
            <comment>57</comment>
            <translation>Remaining distance compensation upwards (VVVF, analogue reference; levelling correction)</translation>
        </message>
        <message>
            <source>变频电梯模拟量速度给定时，下行时计算曲线时剩距离补偿（修正平层）</source>
            <comment>58</comment>
            <translation>Remaining distance compensation downwards (VVVF, analogue reference; levelling correction)</translation>
        </message>
        <message>
            <source>从内部起动指令到速度曲线给出的延时时间</source>
            <comment>59</comment>
            <translation>Delay from the internal start command to the speed curve</translation>
        </message>
        <message>
            <source>平层速度调整：当该值小于30，标准模式；大于30时，停层方式和多段速相同</source>
            <comment>60</comment>
            <translation>Levelling speed adjustment: below 30 standard mode; above 30 stops as with multi-speed</translation>
        </message>
        <message>
            <source>调速器进线接触器触点检测与否：0-不检测  1-检测</source>
            <comment>61</comment>
            <translation>Drive input contactor contact check: 0 off, 1 on</translation>
        </message>
        <message>
            <source>32位板时：到站钟在离平层位置多少距离时给出的调整参数 LZ-4板时：显示模式（0－七段码；1－BCD码；2－格雷码；3－二进制码）；</source>
            <comment>62</comment>
            <translation>32-bit board: distance before levelling at which the arrival gong sounds; LZ-4 board: display mode (0 seven-segment; 1 BCD; 2 Gray code; 3 binary)</translation>
        </message>
        <message>
            <source>防打滑运行限制时间</source>
            <comment>63</comment>
            <translation>Anti-slip run time limit</translation>
        </message>
        <message>
            <source>强行多段速段速数设置：0－没有；1－2段速；2－3段速；3－4段速；4－5段速</source>
            <comment>64</comment>
            <translation>Forced multi-speed steps: 0 none; 1 two steps; 2 three steps; 3 four steps; 4 five steps</translation>
        </message>
        <message>
            <source>检修时能否点动操作门：0：不能；1：能够</source>
            <comment>65</comment>
            <translation>Door jogging in inspection: 0 no; 1 yes</translation>
        </message>
        <message>
            <source>1层楼显示代码</source>
            <comment>66</comment>
            <translation>Display code of floor 1</translation>
        </message>
        <message>
            <source>2层楼显示代码</source>
            <comment>67</comment>
            <translation>Display code of floor 2</translation>
        </message>
        <message>
            <source>3层楼显示代码</source>
            <comment>68</comment>
            <translation>Display code of floor 3</translation>
        </message>
        <message>
            <source>4层楼显示代码</source>
            <comment>69</comment>
            <translation>Display code of floor 4</translation>
        </message>
        <message>
            <source>5层楼显示代码</source>
            <comment>70</comment>
            <translation>Display code of floor 5</translation>
        </message>
        <message>
            <source>6层楼显示代码</source>
            <comment>71</comment>
            <translation>Display code of floor 6</translation>
        </message>
        <message>
            <source>7层楼显示代码</source>
            <comment>72</comment>
            <translation>Display code of floor 7</translation>
        </message>
        <message>
            <source>8层楼显示代码</source>
            <comment>73</comment>
            <translation>Display code of floor 8</translation>
        </message>
        <message>
            <source>9层楼显示代码</source>
            <comment>74</comment>
            <translation>Display code of floor 9</translation>
        </message>
        <message>
            <source>10层楼显示代码</source>
            <comment>75</comment>
            <translation>Display code of floor 10</translation>
        </message>
        <message>
            <source>11层楼显示代码</source>
            <comment>76</comment>
            <translation>Display code of floor 11</translation>
        </message>
        <message>
            <source>12层楼显示代码</source>
            <comment>77</comment>
            <translation>Display code of floor 12</translation>
        </message>
        <message>
            <source>13层楼显示代码</source>
            <comment>78</comment>
            <translation>Display code of floor 13</translation>
        </message>
        <message>
            <source>14层楼显示代码</source>
            <comment>79</comment>
            <translation>Display code of floor 14</translation>
        </message>
        <message>
            <source>15层楼显示代码</source>
            <comment>80</comment>
            <translation>Display code of floor 15</translation>
        </message>
        <message>
            <source>16层楼显示代码</source>
            <comment>81</comment>
            <translation>Display code of floor 16</translation>
        </message>
        <message>
            <source>17层楼显示代码</source>
            <comment>82</comment>
            <translation>Display code of floor 17</translation>
        </message>
        <message>
            <source>18层楼显示代码</source>
            <comment>83</comment>
            <translation>Display code of floor 18</translation>
        </message>
        <message>
            <source>19层楼显示代码</source>
            <comment>84</comment>
            <translation>Display code of floor 19</translation>
        </message>
        <message>
            <source>20层楼显示代码</source>
            <comment>85</comment>
            <translation>Display code of floor 20</translation>
        </message>
        <message>
            <source>21层楼显示代码</source>
            <comment>86</comment>
            <translation>Display code of floor 21</translation>
        </message>
        <message>
            <source>22层楼显示代码</source>
            <comment>87</comment>
            <translation>Display code of floor 22</translation>
        </message>
        <message>
            <source>23层楼显示代码</source>
            <comment>88</comment>
            <translation>Display code of floor 23</translation>
        </message>
        <message>
            <source>24层楼显示代码</source>
            <comment>89</comment>
            <translation>Display code of floor 24</translation>
        </message>
        <message>
            <source>25层楼显示代码</source>
            <comment>90</comment>
            <translation>Display code of floor 25</translation>
        </message>
        <message>
            <source>26层楼显示代码</source>
            <comment>91</comment>
            <translation>Display code of floor 26</translation>
        </message>
        <message>
            <source>27层楼显示代码</source>
            <comment>92</comment>
            <translation>Display code of floor 27</translation>
        </message>
        <message>
            <source>28层楼显示代码</source>
            <comment>93</comment>
            <translation>Display code of floor 28</translation>
        </message>
        <message>
            <source>29层楼显示代码</source>
            <comment>94</comment>
            <translation>Display code of floor 29</translation>
        </message>
        <message>
            <source>30层楼显示代码</source>
            <comment>95</comment>
            <translation>Display code of floor 30</translation>
        </message>
        <message>
            <source>31层楼显示代码</source>
            <comment>96</comment>
            <translation>Display code of floor 31</translation>
        </message>
        <message>
            <source>32层楼显示代码</source>
            <comment>97</comment>
            <translation>Display code of floor 32</translation>
        </message>
        <message>
            <source>33层楼显示代码</source>
            <comment>98</comment>
            <translation>Display code of floor 33</translation>
        </message>
        <message>
            <source>34层楼显示代码</source>
            <comment>99</comment>
            <translation>Display code of floor 34</translation>
        </message>
        <message>
            <source>35层楼显示代码</source>
            <comment>100</comment>
            <translation>Display code of floor 35</translation>
        </message>
        <message>
            <source>36层楼显示代码</source>
            <comment>101</comment>
            <translation>Display code of floor 36</translation>
        </message>
        <message>
            <source>37层楼显示代码</source>
            <comment>102</comment>
            <translation>Display code of floor 37</translation>
        </message>
        <message>
            <source>38层楼显示代码</source>
            <comment>103</comment>
            <translation>Display code of floor 38</translation>
        </message>
        <message>
            <source>39层楼显示代码</source>
            <comment>104</comment>
            <translation>Display code of floor 39</translation>
        </message>
        <message>
            <source>40层楼显示代码</source>
            <comment>105</comment>
            <translation>Display code of floor 40</translation>
        </message>
        <message>
            <source>41层楼显示代码</source>
            <comment>106</comment>
            <translation>Display code of floor 41</translation>
        </message>
        <message>
            <source>42层楼显示代码</source>
            <comment>107</comment>
            <translation>Display code of floor 42</translation>
        </message>
        <message>
            <source>43层楼显示代码</source>
            <comment>108</comment>
            <translation>Display code of floor 43</translation>
        </message>
        <message>
            <source>44层楼显示代码</source>
            <comment>109</comment>
            <translation>Display code of floor 44</translation>
        </message>
        <message>
            <source>45层楼显示代码</source>
            <comment>110</comment>
            <translation>Display code of floor 45</translation>
        </message>
        <message>
            <source>46层楼显示代码</source>
            <comment>111</comment>
            <translation>Display code of floor 46</translation>
        </message>
        <message>
            <source>47层楼显示代码</source>
            <comment>112</comment>
            <translation>Display code of floor 47</translation>
        </message>
        <message>
            <source>48层楼显示代码</source>
            <comment>113</comment>
            <translation>Display code of floor 48</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>114</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>复位命令</source>
            <comment>115</comment>
            <translation>Reset command</translation>
        </message>
        <message>
            <source>连续多少时间关门不能关到位就反向开门的设定值；有自动门机但没有门限位开关时，为从开始关门到关门限位动作的时间调整</source>
            <comment>116</comment>
            <translation>Time after which a door that does not close reopens; automatic door without limit switches: time from start of closing to the close limit</translation>
        </message>
        <message>
            <source>连续多少时间开门不能开到位就反向关门的设定值；有自动门机但没有门限位开关时，为从开始开门到开门限位动作的时间调整</source>
            <comment>117</comment>
            <translation>Time after which a door that does not open closes again; automatic door without limit switches: time from start of opening to the open limit</translation>
        </message>
        <message>
            <source>强迫关门或保持开门按钮按过后的开门保持时间设定值</source>
            <comment>118</comment>
            <translation>Door hold time after the forced close or door hold button</translation>
        </message>
        <message>
            <source>残疾人操作时的开门保持时间设定值</source>
            <comment>119</comment>
            <translation>Door hold time for disabled-access operation</translation>
        </message>
        <message>
            <source>偏置假层数</source>
            <comment>120</comment>
            <translation>Offset of false floors</translation>
        </message>
        <message>
            <source>防捣乱指令数</source>
            <comment>121</comment>
            <translation>Anti-nuisance car call count</translation>
        </message>
        <message>
            <source>开通强迫关门功能</source>
            <comment>122</comment>
            <translation>Forced door close function</translation>
        </message>
        <message>
            <source>从断开抱闸接触器到抱闸抱住的动作时间</source>
            <comment>123</comment>
            <translation>Time from opening the brake contactor to the brake holding</translation>
        </message>
        <message>
            <source>召唤模式：0：只有前门召唤；1：只有前门召唤和后门召唤；2：只有前门召唤和残疾人用召唤；3：前门召唤、后门召唤和残疾人用召唤都有</source>
            <comment>124</comment>
            <translation>Hall call mode: 0 front door calls only; 1 front and rear door calls; 2 front door and disabled-access calls; 3 front, rear and disabled-access calls</translation>
        </message>
        <message>
            <source>贵宾层位置</source>
            <comment>125</comment>
            <translation>VIP floor</translation>
        </message>
        <message>
            <source>变频电梯并且只有两层楼时，两平层开关间距设置</source>
            <comment>126</comment>
            <translation>Distance between the two levelling switches (VVVF, two floors only)</translation>
        </message>
        <message>
            <source>短层减速距离</source>
            <comment>127</comment>
            <translation>Short floor slowdown distance</translation>
        </message>
        <message>
            <source>变频电梯并且只有两层楼时，平层插板长度设置</source>
            <comment>128</comment>
            <translation>Levelling vane length (VVVF, two floors only)</translation>
        </message>
        <message>
            <source>开关门模式设定</source>
            <comment>129</comment>
            <translation>Door open and close mode</translation>
        </message>
        <message>
            <source>开通开门再平层和提前开门功能：0：都没有；1：有提前开门；2：有开门再平层；3：两功能都开通</source>
            <comment>130</comment>
            <translation>Re-levelling with doors open and advance door opening: 0 neither; 1 advance opening; 2 re-levelling with doors open; 3 both</translation>
        </message>
        <message>
            <source>门区开关是否独立：0－没有门区开关独立（门区信号参照平层开关）；1－前门门区开关独立2－后门门区开关独立；3－前、后门门区开关都独立</source>
            <comment>131</comment>
            <translation>Separate door zone switches: 0 none (door zone from the levelling switches); 1 front door zone switch; 2 rear door zone switch; 3 front and rear door zone switches</translation>
        </message>
        <message>
            <source>设定有后门操纵箱</source>
            <comment>132</comment>
            <translation>Rear car operating panel fitted</translation>
        </message>
        <message>
            <source>设定有残疾人操纵箱</source>
            <comment>133</comment>
            <translation>Disabled-access car operating panel fitted</translation>
        </message>
        <message>
            <source>设定有副操纵箱</source>
            <comment>134</comment>
            <translation>Auxiliary car operating panel fitted</translation>
        </message>
        <message>
            <source>真层或假层设置（对应1到16层）</source>
            <comment>135</comment>
            <translation>Real or false floors (floors 1 to 16)</translation>
        </message>
        <message>
            <source>真层或假层设置（对应17到32层）</source>
            <comment>136</comment>
            <translation>Real or false floors (floors 17 to 32)</translation>
        </message>
        <message>
            <source>真层或假层设置（对应33到48层）</source>
            <comment>137</comment>
            <translation>Real or false floors (floors 33 to 48)</translation>
        </message>
        <message>
            <source>单梯和并联时NS－SW功能时设定的服务层（对应1到16层）</source>
            <comment>138</comment>
            <translation>Served floors with NS-SW in simplex and duplex (floors 1 to 16)</translation>
        </message>
        <message>
            <source>单梯和并联时NS－SW功能时设定的服务层（对应17到32层）</source>
            <comment>139</comment>
            <translation>Served floors with NS-SW in simplex and duplex (floors 17 to 32)</translation>
        </message>
        <message>
            <source>单梯和并联时NS－SW功能时设定的服务层（对应33到48层）</source>
            <comment>140</comment>
            <translation>Served floors with NS-SW in simplex and duplex (floors 33 to 48)</translation>
        </message>
        <message>
            <source>电梯ID号</source>
            <comment>141</comment>
            <translation>Elevator ID</translation>
        </message>
        <message>
            <source>电梯ID号</source>
            <comment>142</comment>
            <translation>Elevator ID</translation>
        </message>
        <message>
            <source>电梯ID号</source>
            <comment>143</comment>
            <translation>Elevator ID</translation>
        </message>
        <message>
            <source>电梯ID号</source>
            <comment>144</comment>
            <translation>Elevator ID</translation>
        </message>
        <message>
            <source>电梯ID号</source>
            <comment>145</comment>
            <translation>Elevator ID</translation>
        </message>
        <message>
            <source>电话号码</source>
            <comment>146</comment>
            <translation>Telephone number</translation>
        </message>
        <message>
            <source>电话号码</source>
            <comment>147</comment>
            <translation>Telephone number</translation>
        </message>
        <message>
            <source>电话号码</source>
            <comment>148</comment>
            <translation>Telephone number</translation>
        </message>
        <message>
            <source>电话号码</source>
            <comment>149</comment>
            <translation>Telephone number</translation>
        </message>
        <message>
            <source>电话号码</source>
            <comment>150</comment>
            <translation>Telephone number</translation>
        </message>
        <message>
            <source>电话号码</source>
            <comment>151</comment>
            <translation>Telephone number</translation>
        </message>
        <message>
            <source>电话号码</source>
            <comment>152</comment>
            <translation>Telephone number</translation>
        </message>
        <message>
            <source>电梯自动无司机状态，待梯时自动关风扇、照明延时时间</source>
            <comment>153</comment>
            <translation>Delay before fan and light switch off while waiting (automatic, no attendant)</translation>
        </message>
        <message>
            <source>是否有厅、轿门锁回路分开并有不一致故障检测</source>
            <comment>154</comment>
            <translation>Separate landing and car door lock circuits with mismatch fault check</translation>
        </message>
        <message>
            <source>变频器前接触器的性质（KMC）： 0－有前级接触器且断安全回路时断该接触器；1－有前级接触器但断安全回路时不断该接触器；2：无前级接触器</source>
            <comment>155</comment>
            <translation>Drive input contactor (KMC): 0 fitted, opened when the safety circuit opens; 1 fitted, not opened when the safety circuit opens; 2 none</translation>
        </message>
        <message>
            <source>方向信号是否以迅达方式显示： 0：否 1：是</source>
            <comment>156</comment>
            <translation>Direction signal in Schindler style: 0 no, 1 yes</translation>
        </message>
        <message>
            <source>是否有门锁继电器和安全回路继电器： 0：有 1：无</source>
            <comment>157</comment>
            <translation>Door lock and safety circuit relays: 0 fitted, 1 none</translation>
        </message>
        <message>
            <source>禾岑板：顶层ACCESS的可运行范围；四层或多层运行减速距离（只有四个段速时也是多层减速距离，只有三个以下段速时不用）</source>
            <comment>158</comment>
            <translation>HC board: ACCESS travel range at the top floor; four-floor or multi-floor slowdown distance (with four speed steps also the multi-floor distance; unused with three steps or fewer)</translation>
        </message>
        <message>
            <source>禾岑板：顶层ACCESS的可运行范围；多层运行减速距离（有五个段速时才用）</source>
            <comment>159</comment>
            <translation>HC board: ACCESS travel range at the top floor; multi-floor slowdown distance (with five speed steps only)</translation>
        </message>
        <message>
            <source>是否有ACCESS功能</source>
            <comment>160</comment>
            <translation>ACCESS function</translation>
        </message>
        <message>
            <source>是否开通人工去除错误指令功能</source>
            <comment>161</comment>
            <translation>Manual cancelling of wrong car calls</translation>
        </message>
        <message>
            <source>开通时间段楼层封锁功能</source>
            <comment>162</comment>
            <translation>Time-period floor lock function</translation>
        </message>
        <message>
            <source>测位置的编码器装在马达侧还是限速器侧，如果是北美还有有无旁接轿内急停开关的ST继电器选择：0－马达侧，无ST继电器；1－限速器侧，无ST继电器；2－马达侧，有ST继电器；3－限速器侧，有ST继电器</source>
            <comment>163</comment>
            <translation>Position encoder on the motor or the governor, and (North America) ST relay bypassing the car stop switch: 0 motor, no ST relay; 1 governor, no ST relay; 2 motor, ST relay; 3 governor, ST relay</translation>
        </message>
        <message>
            <source>有否功能扩展板（紧急平层装置、地震运行、大楼紧急电源操作）以及大楼紧急电源操作（OEPS）时是否继续运行（仅单梯或并联时）</source>
            <comment>164</comment>
            <translation>Function extension board (emergency levelling, earthquake operation, emergency power) and running on in emergency power operation (OEPS; simplex or duplex only)</translation>
        </message>
        <message>
            <source>称量装置类型：0：系统不处理称量信号；1－称量信号输入主板、  但超、满载等信号来自开关；2－称量信号输入轿厢板、  但超、满载等信号来自开关）；3－称量信号输入主板、  超、满载等信号也由称量信号计算；4－称量信号输入轿厢板、  超、满载等信号也由称量信号计算）</source>
            <comment>165</comment>
            <translation>Load weighing device: 0 not used; 1 signal to the main board, overload and full load from switches; 2 signal to the car board, overload and full load from switches; 3 signal to the main board, overload and full load computed from it; 4 signal to the car board, overload and full load computed from it</translation>
        </message>
        <message>
            <source>开通调试运行：0：正常运行；1：调试运行，不开门</source>
            <comment>166</comment>
            <translation>Test operation: 0 normal; 1 test runs without opening the doors</translation>
        </message>
        <message>
            <source>给变频器运行信号延迟上下行命令信号OFF的时间； 北美：反向时消指令功能选择： 0－有  1－无</source>
            <comment>167</comment>
            <translation>Delay of the up/down command OFF after the drive run signal; North America: cancel car calls on reversal: 0 yes, 1 no</translation>
        </message>
        <message>
            <source>岚汀泽方紧急平层装置运行时Y17给出的延迟时间</source>
            <comment>168</comment>
            <translation>Y17 delay in emergency levelling (LTZF device)</translation>
        </message>
        <message>
            <source>IC卡服务电梯编号</source>
            <comment>169</comment>
            <translation>Elevator number for IC card service</translation>
        </message>
        <message>
            <source>IC卡上下召唤选择：0：下召唤；1：上召唤</source>
            <comment>170</comment>
            <translation>IC card hall call: 0 down call; 1 up call</translation>
        </message>
        <message>
            <source>IC卡登记指令的层楼1（对应1到16层）</source>
            <comment>171</comment>
            <translation>Floors an IC card may call, 1 (floors 1 to 16)</translation>
        </message>
        <message>
            <source>IC卡登记指令的层楼2（对应17到32层）</source>
            <comment>172</comment>
            <translation>Floors an IC card may call, 2 (floors 17 to 32)</translation>
        </message>
        <message>
            <source>IC卡登记指令的层楼3（对应32到48层）</source>
            <comment>173</comment>
            <translation>Floors an IC card may call, 3 (floors 32 to 48)</translation>
        </message>
        <message>
            <source>岚汀泽方紧急平层装置运行时Y18给出的延迟时间</source>
            <comment>174</comment>
            <translation>Y18 delay in emergency levelling (LTZF device)</translation>
        </message>
        <message>
            <source>岚汀泽方紧急平层装置运行时Y19给出的延迟时间</source>
            <comment>175</comment>
            <translation>Y19 delay in emergency levelling (LTZF device)</translation>
        </message>
        <message>
            <source>起动时蠕动速度</source>
            <comment>176</comment>
            <translation>Creep speed at start</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>177</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>178</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>179</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>180</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>181</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>安全回路断开</source>
            <comment>182</comment>
            <translation>Safety circuit open</translation>
        </message>
        <message>
            <source>电梯故障</source>
            <comment>183</comment>
            <translation>Elevator fault</translation>
        </message>
        <message>
            <source>电机过热</source>
            <comment>184</comment>
            <translation>Motor overheated</translation>
        </message>
        <message>
            <source>电梯超载</source>
            <comment>185</comment>
            <translation>Elevator overloaded</translation>
        </message>
        <message>
            <source>安全触板动作</source>
            <comment>186</comment>
            <translation>Safety edge operated</translation>
        </message>
        <message>
            <source>开门按键动作</source>
            <comment>187</comment>
            <translation>Door open button pressed</translation>
        </message>
        <message>
            <source>厅门锁短接</source>
            <comment>188</comment>
            <translation>Landing door lock bridged</translation>
        </message>
        <message>
            <source>电梯开门中</source>
            <comment>189</comment>
            <translation>Doors opening</translation>
        </message>
        <message>
            <source>电梯关门中</source>
            <comment>190</comment>
            <translation>Doors closing</translation>
        </message>
        <message>
            <source>关门限位动作</source>
            <comment>191</comment>
            <translation>Door close limit operated</translation>
        </message>
        <message>
            <source>上行限位</source>
            <comment>192</comment>
            <translation>Up limit</translation>
        </message>
        <message>
            <source>下行限位</source>
            <comment>193</comment>
            <translation>Down limit</translation>
        </message>
        <message>
            <source>门锁闭合</source>
            <comment>194</comment>
            <translation>Door lock closed</translation>
        </message>
        <message>
            <source>KMY 触点检测中</source>
            <comment>195</comment>
            <translation>Checking KMY contact</translation>
        </message>
        <message>
            <source>KMB 触点检测中</source>
            <comment>196</comment>
            <translation>Checking KMB contact</translation>
        </message>
        <message>
            <source>零速保持</source>
            <comment>197</comment>
            <translation>Zero speed hold</translation>
        </message>
        <message>
            <source>电梯满载/直驶</source>
            <comment>198</comment>
            <translation>Full load / non-stop</translation>
        </message>
        <message>
            <source>电梯运行中</source>
            <comment>199</comment>
            <translation>Elevator running</translation>
        </message>
        <message>
            <source>电梯门锁断开</source>
            <comment>200</comment>
            <translation>Door lock open</translation>
        </message>
        <message>
            <source>井道学习未完成</source>
            <comment>201</comment>
            <translation>Shaft learning not completed</translation>
        </message>
        <message>
            <source>检测变频器使能</source>
            <comment>202</comment>
            <translation>Checking drive enable</translation>
        </message>
        <message>
            <source>                   </source>
            <comment>203</comment>
            <translation>                   </translation>
        </message>
        <message>
            <source>运行中门锁脱开</source>
            <comment>302</comment>
            <translation>Door lock opened while running</translation>
        </message>
        <message>
            <source>门开关故障,包括:1.开门3秒后门锁开关不能断开;2.开门限位和关门限位开关同时动作;3.开门限位和门锁开关同时动作</source>
            <comment>305</comment>
            <translation>Door switch fault: 1. door lock switch still closed 3 s after opening; 2. open and close limit switches operated together; 3. open limit and door lock switch operated together</translation>
        </message>
        <message>
            <source>无法关门:自动状态下经过八次尝试关门仍无法关门到位</source>
            <comment>306</comment>
            <translation>Door cannot close: eight attempts in automatic mode did not close it</translation>
        </message>
        <message>
            <source>给出运行指令后2秒钟,变频器还没有运行信号反馈</source>
            <comment>307</comment>
            <translation>No run feedback from the drive 2 s after the run command</translation>
        </message>
        <message>
            <source>连续8秒钟没有RQ-08板的CAN通讯</source>
            <comment>308</comment>
            <translation>No CAN communication with the RQ-08 board for 8 s</translation>
        </message>
        <message>
            <source>变频器故障信号</source>
            <comment>309</comment>
            <translation>Drive fault signal</translation>
        </message>
        <message>
            <source>终端减速开关故障的具体记录有:1： 开关动作位置与基准位置相差300以上;2： 电梯到了终端层,终端开关不动作</source>
            <comment>314</comment>
            <translation>Terminal slowdown switch fault: 1. switch position differs from the reference by more than 300; 2. terminal switch not operated at the terminal floor</translation>
        </message>
        <message>
            <source>终端层错层现象:前进端站开关已动作,但电梯层楼位置不在终端层</source>
            <comment>315</comment>
            <translation>Terminal floor mismatch: terminal switch ahead operated, but the car position is not the terminal floor</translation>
        </message>
        <message>
            <source>进行过终端减速开关紧急速度曲线运行</source>
            <comment>316</comment>
            <translation>Emergency speed curve run by the terminal slowdown switch</translation>
        </message>
        <message>
            <source>自学习不能完成</source>
            <comment>318</comment>
            <translation>Shaft learning could not complete</translation>
        </message>
        <message>
            <source>电梯逆向运行3秒钟</source>
            <comment>322</comment>
            <translation>Car ran in the wrong direction for 3 s</translation>
        </message>
        <message>
            <source>电梯超速运行(超过额定速度的110%或速度指令120%或返平层时速度超过16m/min)</source>
            <comment>323</comment>
            <translation>Overspeed (above 110% of rated speed, 120% of the speed command, or 16 m/min when re-levelling)</translation>
        </message>
        <message>
            <source>电梯过低速运行(速度指令高于0.13m/s或CK_SPDCOD&gt;=5时,运行速度低于4m/min)</source>
            <comment>324</comment>
            <translation>Underspeed (below 4 m/min with a speed command above 0.13 m/s or CK_SPDCOD &gt;= 5)</translation>
        </message>
        <message>
            <source>电梯失速保护(在自动高速运行时,连续20到45秒无平层开关动作)</source>
            <comment>325</comment>
            <translation>Stall protection (no levelling switch for 20 to 45 s at high speed in automatic)</translation>
        </message>
        <message>
            <source>平层开关或门区开关故障</source>
            <comment>326</comment>
            <translation>Levelling switch or door zone switch fault</translation>
        </message>
        <message>
            <source>层楼基准位置自学习数据检测故障</source>
            <comment>329</comment>
            <translation>Floor reference position learning data fault</translation>
        </message>
        <message>
            <source>平层位置和基准位置比较误差太大或错层:1.200次中有三次平层开关动作时误差超过100;2.在平层位置时计算出来的楼层位置不在本层</source>
            <comment>330</comment>
            <translation>Levelling position too far from the reference, or wrong floor: 1. error above 100 in three of 200 levelling switch operations; 2. computed floor at the levelling position is not this floor</translation>
        </message>
        <message>
            <source>电梯溜车故障</source>
            <comment>331</comment>
            <translation>Car rollaway fault</translation>
        </message>
        <message>
            <source>运行时安全回路开关动作故障</source>
            <comment>332</comment>
            <translation>Safety circuit switch operated while running</translation>
        </message>
        <message>
            <source>抱闸接触器触点故障(连续两秒钟驱动信号和触点信号不一致)</source>
            <comment>335</comment>
            <translation>Brake contactor contact fault (drive and contact signals disagree for 2 s)</translation>
        </message>
        <message>
            <source>变频器输出接触器触点故障</source>
            <comment>336</comment>
            <translation>Drive output contactor contact fault</translation>
        </message>
        <message>
            <source>门锁继电器触点故障</source>
            <comment>337</comment>
            <translation>Door lock relay contact fault</translation>
        </message>
        <message>
            <source>抱闸开关故障</source>
            <comment>338</comment>
            <translation>Brake switch fault</translation>
        </message>
        <message>
            <source>安全回路继电器触点故障</source>
            <comment>339</comment>
            <translation>Safety circuit relay contact fault</translation>
        </message>
        <message>
            <source>再平层继电器触点故障</source>
            <comment>345</comment>
            <translation>Re-levelling relay contact fault</translation>
        </message>
        <message>
            <source>加速斜率</source>
            <comment>355</comment>
            <translation>Acceleration slope</translation>
        </message>
        <message>
            <source>减速斜率</source>
            <comment>356</comment>
            <translation>Deceleration slope</translation>
        </message>
        <message>
            <source>S 曲线 T0</source>
            <comment>357</comment>
            <translation>S-curve T0</translation>
        </message>
        <message>
            <source>S 曲线 T1</source>
            <comment>358</comment>
            <translation>S-curve T1</translation>
        </message>
        <message>
            <source>S 曲线 T2</source>
            <comment>359</comment>
            <translation>S-curve T2</translation>
        </message>
        <message>
            <source>S 曲线 T3</source>
            <comment>360</comment>
            <translation>S-curve T3</translation>
        </message>
        <message>
            <source>电梯额定速度(电梯标定值)</source>
            <comment>361</comment>
            <translation>Rated elevator speed (elevator rating)</translation>
        </message>
        <message>
            <source>电机额定转速(电动机铭牌值)</source>
            <comment>362</comment>
            <translation>Rated motor speed (motor nameplate)</translation>
        </message>
        <message>
            <source>编码器脉冲数(选用编码器的每转脉冲数)</source>
            <comment>363</comment>
            <translation>Encoder pulses (per revolution of the chosen encoder)</translation>
        </message>
        <message>
            <source>基站位置</source>
            <comment>364</comment>
            <translation>Home floor</translation>
        </message>
        <message>
            <source>楼层偏置</source>
            <comment>365</comment>
            <translation>Floor offset</translation>
        </message>
        <message>
            <source>预设总层数</source>
            <comment>366</comment>
            <translation>Total number of floors</translation>
        </message>
        <message>
            <source>检修运行时的速度</source>
            <comment>367</comment>
            <translation>Speed in inspection operation</translation>
        </message>
        <message>
            <source>返平层速度</source>
            <comment>368</comment>
            <translation>Re-levelling speed</translation>
        </message>
        <message>
            <source>关门延时1(响应召唤停梯时开门保持时间)</source>
            <comment>369</comment>
            <translation>Door close delay 1 (door hold time at a hall call stop)</translation>
        </message>
        <message>
            <source>关门延时2(响应内选停梯时开门保持时间)</source>
            <comment>370</comment>
            <translation>Door close delay 2 (door hold time at a car call stop)</translation>
        </message>
        <message>
            <source>抱闸延时1(启动松开抱闸后经延时1给定速度曲线)</source>
            <comment>371</comment>
            <translation>Brake delay 1 (from brake release at start to the speed curve)</translation>
        </message>
        <message>
            <source>抱闸延时2(停车时，抱闸在给定的零速后延时时抱闸)</source>
            <comment>372</comment>
            <translation>Brake delay 2 (from zero speed at a stop to applying the brake)</translation>
        </message>
        <message>
            <source>消防基站</source>
            <comment>373</comment>
            <translation>Fire service floor</translation>
        </message>
        <message>
            <source>关梯基站</source>
            <comment>374</comment>
            <translation>Shutdown floor</translation>
        </message>
        <message>
            <source>返基时间</source>
            <comment>375</comment>
            <translation>Return home time</translation>
        </message>
        <message>
            <source>平层感应器延时补偿</source>
            <comment>376</comment>
            <translation>Levelling sensor delay compensation</translation>
        </message>
        <message>
            <source>并联基站</source>
            <comment>377</comment>
            <translation>Duplex home floor</translation>
        </message>
        <message>
            <source>并联模式</source>
            <comment>378</comment>
            <translation>Duplex mode</translation>
        </message>
        <message>
            <source>驱动模式</source>
            <comment>379</comment>
            <translation>Drive mode</translation>
        </message>
        <message>
            <source>主板输入常开/常闭设定(对应X0到X15)</source>
            <comment>380</comment>
            <translation>Main board inputs NO/NC (X0 to X15)</translation>
        </message>
        <message>
            <source>主板输入常开/常闭设定(对应X16到X31)</source>
            <comment>381</comment>
            <translation>Main board inputs NO/NC (X16 to X31)</translation>
        </message>
        <message>
            <source>主轿厢板输入常开/常闭设定(对应TX0到TX15)</source>
            <comment>382</comment>
            <translation>Car board inputs NO/NC (TX0 to TX15)</translation>
        </message>
        <message>
            <source>主轿厢板输入常开/常闭设定(对应TX16到TX31)</source>
            <comment>383</comment>
            <translation>Car board inputs NO/NC (TX16 to TX31)</translation>
        </message>
        <message>
            <source>停靠层站(对应1到16层)</source>
            <comment>384</comment>
            <translation>Served floors (floors 1 to 16)</translation>
        </message>
        <message>
            <source>停靠层站(对应17到32层)</source>
            <comment>385</comment>
            <translation>Served floors (floors 17 to 32)</translation>
        </message>
        <message>
            <source>停靠层站(对应33到48层)</source>
            <comment>386</comment>
            <translation>Served floors (floors 33 to 48)</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>387</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>主停层站(经过该层均停靠)</source>
            <comment>388</comment>
            <translation>Main stop floor (every run past it stops)</translation>
        </message>
        <message>
            <source>称重装置类型(确定使用何种类型的称重装置)</source>
            <comment>389</comment>
            <translation>Load weighing device type</translation>
        </message>
        <message>
            <source>消防类型(消防员或火灾返回设定)</source>
            <comment>390</comment>
            <translation>Fire service type (firefighter or fire return)</translation>
        </message>
        <message>
            <source>抱闸开关检测(设定是否检测抱闸开关，并设定反应时延)</source>
            <comment>391</comment>
            <translation>Brake switch check (whether to check it, and its response delay)</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>392</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>393</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>394</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>395</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>396</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>397</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>398</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>RS-485串行通信时主板地址设定</source>
            <comment>399</comment>
            <translation>Main board RS-485 address</translation>
        </message>
        <message>
            <source>单层减速距</source>
            <comment>400</comment>
            <translation>One-floor slowdown distance</translation>
        </message>
        <message>
            <source>双层减速距</source>
            <comment>401</comment>
            <translation>Two-floor slowdown distance</translation>
        </message>
        <message>
            <source>多层减速距</source>
            <comment>402</comment>
            <translation>Multi-floor slowdown distance</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>403</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>设定是否开通返基功能</source>
            <comment>404</comment>
            <translation>Return home function</translation>
        </message>
        <message>
            <source>前门设定(1-16层)：设定各层前门是否允许打开</source>
            <comment>405</comment>
            <translation>Front door (floors 1-16): whether the front door may open at each floor</translation>
        </message>
        <message>
            <source>前门设定(17-32层)：设定各层前门是否允许打开</source>
            <comment>406</comment>
            <translation>Front door (floors 17-32): whether the front door may open at each floor</translation>
        </message>
        <message>
            <source>前门设定(33-48层)：设定各层前门是否允许打开</source>
            <comment>407</comment>
            <translation>Front door (floors 33-48): whether the front door may open at each floor</translation>
        </message>
        <message>
            <source>后门设定(1-16层)：设定各层后门是否允许打开</source>
            <comment>408</comment>
            <translation>Rear door (floors 1-16): whether the rear door may open at each floor</translation>
        </message>
        <message>
            <source>后门设定(17-32层)：设定各层后门是否允许打开</source>
            <comment>409</comment>
            <translation>Rear door (floors 17-32): whether the rear door may open at each floor</translation>
        </message>
        <message>
            <source>后门设定(33-48层)：设定各层后门是否允许打开</source>
            <comment>410</comment>
            <translation>Rear door (floors 33-48): whether the rear door may open at each floor</translation>
        </message>
        <message>
            <source>上行平层调整</source>
            <comment>411</comment>
            <translation>Up levelling adjustment</translation>
        </message>
        <message>
            <source>下行平层调整</source>
            <comment>412</comment>
            <translation>Down levelling adjustment</translation>
        </message>
        <message>
            <source>开通提前开门和开门再平层功能(0:都没有 1:有提前开门2:有开门再平层 3:两功能都开通)</source>
            <comment>413</comment>
            <translation>Advance door opening and re-levelling with doors open (0 neither, 1 advance opening, 2 re-levelling with doors open, 3 both)</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>414</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>415</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>416</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>防打滑运行时间限制</source>
            <comment>417</comment>
            <translation>Anti-slip run time limit</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>418</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>检修时能否点动操作门(0:不能 1:能)</source>
            <comment>419</comment>
            <translation>Door jogging in inspection (0 no, 1 yes)</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>420</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>1层楼显示代码</source>
            <comment>421</comment>
            <translation>Display code of floor 1</translation>
        </message>
        <message>
            <source>2层楼显示代码</source>
            <comment>422</comment>
            <translation>Display code of floor 2</translation>
        </message>
        <message>
            <source>3层楼显示代码</source>
            <comment>423</comment>
            <translation>Display code of floor 3</translation>
        </message>
        <message>
            <source>4层楼显示代码</source>
            <comment>424</comment>
            <translation>Display code of floor 4</translation>
        </message>
        <message>
            <source>5层楼显示代码</source>
            <comment>425</comment>
            <translation>Display code of floor 5</translation>
        </message>
        <message>
            <source>6层楼显示代码</source>
            <comment>426</comment>
            <translation>Display code of floor 6</translation>
        </message>
        <message>
            <source>7层楼显示代码</source>
            <comment>427</comment>
            <translation>Display code of floor 7</translation>
        </message>
        <message>
            <source>8层楼显示代码</source>
            <comment>428</comment>
            <translation>Display code of floor 8</translation>
        </message>
        <message>
            <source>9层楼显示代码</source>
            <comment>429</comment>
            <translation>Display code of floor 9</translation>
        </message>
        <message>
            <source>10层楼显示代码</source>
            <comment>430</comment>
            <translation>Display code of floor 10</translation>
        </message>
        <message>
            <source>11层楼显示代码</source>
            <comment>431</comment>
            <translation>Display code of floor 11</translation>
        </message>
        <message>
            <source>12层楼显示代码</source>
            <comment>432</comment>
            <translation>Display code of floor 12</translation>
        </message>
        <message>
            <source>13层楼显示代码</source>
            <comment>433</comment>
            <translation>Display code of floor 13</translation>
        </message>
        <message>
            <source>14层楼显示代码</source>
            <comment>434</comment>
            <translation>Display code of floor 14</translation>
        </message>
        <message>
            <source>15层楼显示代码</source>
            <comment>435</comment>
            <translation>Display code of floor 15</translation>
        </message>
        <message>
            <source>16层楼显示代码</source>
            <comment>436</comment>
            <translation>Display code of floor 16</translation>
        </message>
        <message>
            <source>17层楼显示代码</source>
            <comment>437</comment>
            <translation>Display code of floor 17</translation>
        </message>
        <message>
            <source>18层楼显示代码</source>
            <comment>438</comment>
            <translation>Display code of floor 18</translation>
        </message>
        <message>
            <source>19层楼显示代码</source>
            <comment>439</comment>
            <translation>Display code of floor 19</translation>
        </message>
        <message>
            <source>20层楼显示代码</source>
            <comment>440</comment>
            <translation>Display code of floor 20</translation>
        </message>
        <message>
            <source>21层楼显示代码</source>
            <comment>441</comment>
            <translation>Display code of floor 21</translation>
        </message>
        <message>
            <source>22层楼显示代码</source>
            <comment>442</comment>
            <translation>Display code of floor 22</translation>
        </message>
        <message>
            <source>23层楼显示代码</source>
            <comment>443</comment>
            <translation>Display code of floor 23</translation>
        </message>
        <message>
            <source>24层楼显示代码</source>
            <comment>444</comment>
            <translation>Display code of floor 24</translation>
        </message>
        <message>
            <source>25层楼显示代码</source>
            <comment>445</comment>
            <translation>Display code of floor 25</translation>
        </message>
        <message>
            <source>26层楼显示代码</source>
            <comment>446</comment>
            <translation>Display code of floor 26</translation>
        </message>
        <message>
            <source>27层楼显示代码</source>
            <comment>447</comment>
            <translation>Display code of floor 27</translation>
        </message>
        <message>
            <source>28层楼显示代码</source>
            <comment>448</comment>
            <translation>Display code of floor 28</translation>
        </message>
        <message>
            <source>29层楼显示代码</source>
            <comment>449</comment>
            <translation>Display code of floor 29</translation>
        </message>
        <message>
            <source>30层楼显示代码</source>
            <comment>450</comment>
            <translation>Display code of floor 30</translation>
        </message>
        <message>
            <source>31层楼显示代码</source>
            <comment>451</comment>
            <translation>Display code of floor 31</translation>
        </message>
        <message>
            <source>32层楼显示代码</source>
            <comment>452</comment>
            <translation>Display code of floor 32</translation>
        </message>
        <message>
            <source>33层楼显示代码</source>
            <comment>453</comment>
            <translation>Display code of floor 33</translation>
        </message>
        <message>
            <source>34层楼显示代码</source>
            <comment>454</comment>
            <translation>Display code of floor 34</translation>
        </message>
        <message>
            <source>35层楼显示代码</source>
            <comment>455</comment>
            <translation>Display code of floor 35</translation>
        </message>
        <message>
            <source>36层楼显示代码</source>
            <comment>456</comment>
            <translation>Display code of floor 36</translation>
        </message>
        <message>
            <source>37层楼显示代码</source>
            <comment>457</comment>
            <translation>Display code of floor 37</translation>
        </message>
        <message>
            <source>38层楼显示代码</source>
            <comment>458</comment>
            <translation>Display code of floor 38</translation>
        </message>
        <message>
            <source>39层楼显示代码</source>
            <comment>459</comment>
            <translation>Display code of floor 39</translation>
        </message>
        <message>
            <source>40层楼显示代码</source>
            <comment>460</comment>
            <translation>Display code of floor 40</translation>
        </message>
        <message>
            <source>41层楼显示代码</source>
            <comment>461</comment>
            <translation>Display code of floor 41</translation>
        </message>
        <message>
            <source>42层楼显示代码</source>
            <comment>462</comment>
            <translation>Display code of floor 42</translation>
        </message>
        <message>
            <source>43层楼显示代码</source>
            <comment>463</comment>
            <translation>Display code of floor 43</translation>
        </message>
        <message>
            <source>44层楼显示代码</source>
            <comment>464</comment>
            <translation>Display code of floor 44</translation>
        </message>
        <message>
            <source>45层楼显示代码</source>
            <comment>465</comment>
            <translation>Display code of floor 45</translation>
        </message>
        <message>
            <source>46层楼显示代码</source>
            <comment>466</comment>
            <translation>Display code of floor 46</translation>
        </message>
        <message>
            <source>47层楼显示代码</source>
            <comment>467</comment>
            <translation>Display code of floor 47</translation>
        </message>
        <message>
            <source>48层楼显示代码</source>
            <comment>468</comment>
            <translation>Display code of floor 48</translation>
        </message>
        <message>
            <source>运行中门锁断开</source>
            <comment>502</comment>
            <translation>Door lock opened while running</translation>
        </message>
        <message>
            <source>连续10S接收不到轿厢信号</source>
            <comment>508</comment>
            <translation>No signal from the car board for 10 s</translation>
        </message>
        <message>
            <source>调速器出错</source>
            <comment>509</comment>
            <translation>Drive error</translation>
        </message>
        <message>
            <source>上行时遇上多层终端减速开关时，比较写层时记录的该开关位置与当前位置比较，差距 &gt; 0.3m，记录该故障</source>
            <comment>510</comment>
            <translation>Up multi-floor terminal slowdown switch more than 0.3 m from the position learnt for it</translation>
        </message>
        <message>
            <source>下行时遇下多层终端减速开关时，比较写层时记录的该开关位置与当前位置比较，差距 &gt; 0.3m，记录该故障</source>
            <comment>511</comment>
            <translation>Down multi-floor terminal slowdown switch more than 0.3 m from the position learnt for it</translation>
        </message>
        <message>
            <source>上行时遇上单层终端减速开关时，比较写层时记录的该开关位置与当前位置比较，差距 &gt; 0.3m，记录该故障</source>
            <comment>512</comment>
            <translation>Up one-floor terminal slowdown switch more than 0.3 m from the position learnt for it</translation>
        </message>
        <message>
            <source>下行时遇下单层终端减速开关时，比较写层时记录的该开关位置与当前位置比较，差距 &gt; 0.3m，记录该故障</source>
            <comment>513</comment>
            <translation>Down one-floor terminal slowdown switch more than 0.3 m from the position learnt for it</translation>
        </message>
        <message>
            <source>上电自检发现参数错误</source>
            <comment>517</comment>
            <translation>Power-on self test found a parameter error</translation>
        </message>
        <message>
            <source>正常状态下，主板无运行指令输出时，检测到速度反馈持续时间 &gt; 2s</source>
            <comment>531</comment>
            <translation>Speed feedback for more than 2 s while the main board gives no run command</translation>
        </message>
        <message>
            <source>安全回路断开</source>
            <comment>532</comment>
            <translation>Safety circuit open</translation>
        </message>
        <message>
            <source>KMB触点和主板控制逻辑比较，不一致时间 &gt; 2s, 记录故障</source>
            <comment>535</comment>
            <translation>KMB contact disagrees with the main board logic for more than 2 s</translation>
        </message>
        <message>
            <source>KMY触点和主板控制逻辑比较，不一致时间 &gt; 2s, 记录故障</source>
            <comment>536</comment>
            <translation>KMY contact disagrees with the main board logic for more than 2 s</translation>
        </message>
        <message>
            <source>门锁继电器触点和高压门锁检测比较，不一致时间&gt;2s, 记录故障</source>
            <comment>537</comment>
            <translation>Door lock relay contact disagrees with the high-voltage door lock input for more than 2 s</translation>
        </message>
        <message>
            <source>KMB触点和抱闸开关触点比较，不一致时间&gt;(F36*50ms),记录故障</source>
            <comment>538</comment>
            <translation>KMB contact disagrees with the brake switch contact for more than F36 x 50 ms</translation>
        </message>
        <message>
            <source>安全继电器触点和高压安全回路检测比较，不一致时间 &gt; 2s , 记录故障</source>
            <comment>539</comment>
            <translation>Safety relay contact disagrees with the high-voltage safety circuit input for more than 2 s</translation>
        </message>
        <message>
            <source>KBC1触点检测故障</source>
            <comment>540</comment>
            <translation>KBC1 contact check fault</translation>
        </message>
        <message>
            <source>高速继电器触点检测，减速时高速继电器不能释放</source>
            <comment>544</comment>
            <translation>High-speed relay contact check: the relay does not release when slowing down</translation>
        </message>
        <message>
            <source>版本号+功能设定(9999=参数复位;101=测试模式;199=保存参数)</source>
            <comment>600</comment>
            <translation>Version and function (9999 = reset parameters; 101 = test mode; 199 = save parameters)</translation>
        </message>
        <message>
            <source>操作器语言选择</source>
            <comment>601</comment>
            <translation>Keypad language</translation>
        </message>
        <message>
            <source>输入模式选择(0=端子输入模式;1=CAN输入模式;2=操作器输入模式;4=自测试;99=门宽自学习）</source>
            <comment>602</comment>
            <translation>Input mode (0 = terminals; 1 = CAN; 2 = keypad; 4 = self test; 99 = door width learning)</translation>
        </message>
        <message>
            <source>运行控制模式选择(0=编码器矢量控制模式,编码器脉冲数&gt;=100p/r;1=编码器V/F控制模式,无开、关门到位信号,编码器脉冲数&gt;=20p/r;2=编码器V/F控制模式,有开、关门到位信号,编码器脉冲数&lt;20p/r;3=端子V/F控制模式,4个开关(开、关门限位开关和开、关门减速开关);9=V/F测试模式)</source>
            <comment>603</comment>
            <translation>Control mode (0 = encoder vector control, encoder &gt;= 100 p/r; 1 = encoder V/F, no open/close limit signals, encoder &gt;= 20 p/r; 2 = encoder V/F with open/close limit signals, encoder &lt; 20 p/r; 3 = terminal V/F with 4 switches (open/close limit and open/close slowdown); 9 = V/F test mode)</translation>
        </message>
        <message>
            <source>门宽</source>
            <comment>604</comment>
            <translation>Door width</translation>
        </message>
        <message>
            <source>开门百分比</source>
            <comment>605</comment>
            <translation>Opening percentage</translation>
        </message>
        <message>
            <source>开门位置调整(0~400,200时完全开门,0~200欠开门,200~400过开门)</source>
            <comment>606</comment>
            <translation>Open position adjustment (0-400: 200 fully open, 0-200 under-open, 200-400 over-open)</translation>
        </message>
        <message>
            <source>开门到位百分比</source>
            <comment>607</comment>
            <translation>Open limit percentage</translation>
        </message>
        <message>
            <source>关门到位百分比</source>
            <comment>608</comment>
            <translation>Close limit percentage</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>609</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>频率切换点</source>
            <comment>610</comment>
            <translation>Frequency switching point</translation>
        </message>
        <message>
            <source>开门启动低速 </source>
            <comment>611</comment>
            <translation>Opening start low speed</translation>
        </message>
        <message>
            <source>关门启动低速 </source>
            <comment>612</comment>
            <translation>Closing start low speed</translation>
        </message>
        <message>
            <source>开门高速</source>
            <comment>613</comment>
            <translation>Opening high speed</translation>
        </message>
        <message>
            <source>关门高速</source>
            <comment>614</comment>
            <translation>Closing high speed</translation>
        </message>
        <message>
            <source>开门停止低速(上电开门低速运行速度)</source>
            <comment>615</comment>
            <translation>Opening stop low speed (low speed of the first opening after power-on)</translation>
        </message>
        <message>
            <source>关门停止低速(强迫慢速关门运行速度)</source>
            <comment>616</comment>
            <translation>Closing stop low speed (speed of forced slow closing)</translation>
        </message>
        <message>
            <source>开门加速度</source>
            <comment>617</comment>
            <translation>Opening acceleration</translation>
        </message>
        <message>
            <source>开门减速度</source>
            <comment>618</comment>
            <translation>Opening deceleration</translation>
        </message>
        <message>
            <source>关门加速度</source>
            <comment>619</comment>
            <translation>Closing acceleration</translation>
        </message>
        <message>
            <source>关门减速度</source>
            <comment>620</comment>
            <translation>Closing deceleration</translation>
        </message>
        <message>
            <source>急停减速度</source>
            <comment>621</comment>
            <translation>Emergency stop deceleration</translation>
        </message>
        <message>
            <source>开门爬行距离(门宽的%)</source>
            <comment>622</comment>
            <translation>Opening creep distance (% of door width)</translation>
        </message>
        <message>
            <source>关门爬行距离(门宽的%)</source>
            <comment>623</comment>
            <translation>Closing creep distance (% of door width)</translation>
        </message>
        <message>
            <source>开门减速位置(门宽%绝对位置值,&gt;50%)</source>
            <comment>624</comment>
            <translation>Opening slowdown position (absolute, % of door width, &gt; 50%)</translation>
        </message>
        <message>
            <source>关门减速位置(门宽%绝对位置值,&lt;50%)</source>
            <comment>625</comment>
            <translation>Closing slowdown position (absolute, % of door width, &lt; 50%)</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>626</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>627</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>628</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>关门力矩限定值</source>
            <comment>629</comment>
            <translation>Closing torque limit</translation>
        </message>
        <message>
            <source>开门力矩保持</source>
            <comment>630</comment>
            <translation>Open holding torque</translation>
        </message>
        <message>
            <source>关门力矩保持</source>
            <comment>631</comment>
            <translation>Closed holding torque</translation>
        </message>
        <message>
            <source>关门到位力矩提升</source>
            <comment>632</comment>
            <translation>Torque boost at the close limit</translation>
        </message>
        <message>
            <source>V/F保持力矩补偿</source>
            <comment>633</comment>
            <translation>V/F holding torque compensation</translation>
        </message>
        <message>
            <source>V/F低速力矩补偿</source>
            <comment>634</comment>
            <translation>V/F low speed torque compensation</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>635</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>输入类型设定(0=常开;1=常闭)</source>
            <comment>636</comment>
            <translation>Input type (0 = NO; 1 = NC)</translation>
        </message>
        <message>
            <source>输出类型设定(0=常开;1=常闭)</source>
            <comment>637</comment>
            <translation>Output type (0 = NO; 1 = NC)</translation>
        </message>
        <message>
            <source>信号是否有效(第0位 = 平层信号是否有效,0:无效，1:有效;第1位 = 重门信号是否有效,0:无效，1:有效)</source>
            <comment>638</comment>
            <translation>Signals in use (bit 0 = levelling signal, 0 off, 1 on; bit 1 = heavy door signal, 0 off, 1 on)</translation>
        </message>
        <message>
            <source>无指令持续时间</source>
            <comment>639</comment>
            <translation>Time without a command</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>640</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>641</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>开门启动低速P增益</source>
            <comment>642</comment>
            <translation>P gain at opening start low speed</translation>
        </message>
        <message>
            <source>P增益</source>
            <comment>643</comment>
            <translation>P gain</translation>
        </message>
        <message>
            <source>I增益</source>
            <comment>644</comment>
            <translation>I gain</translation>
        </message>
        <message>
            <source>D增益</source>
            <comment>645</comment>
            <translation>D gain</translation>
        </message>
        <message>
            <source>载波频率</source>
            <comment>646</comment>
            <translation>Carrier frequency</translation>
        </message>
        <message>
            <source>电机极数</source>
            <comment>647</comment>
            <translation>Motor poles</translation>
        </message>
        <message>
            <source>额定电压</source>
            <comment>648</comment>
            <translation>Rated voltage</translation>
        </message>
        <message>
            <source>额定转速</source>
            <comment>649</comment>
            <translation>Rated speed</translation>
        </message>
        <message>
            <source>额定电流</source>
            <comment>650</comment>
            <translation>Rated current</translation>
        </message>
        <message>
            <source>空载电流系数</source>
            <comment>651</comment>
            <translation>No-load current factor</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>652</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>编码器换向</source>
            <comment>653</comment>
            <translation>Encoder direction reversed</translation>
        </message>
        <message>
            <source>编码器脉冲数</source>
            <comment>654</comment>
            <translation>Encoder pulses</translation>
        </message>
        <message>
            <source>电机时间常数</source>
            <comment>655</comment>
            <translation>Motor time constant</translation>
        </message>
        <message>
            <source>调试选择(工厂用)</source>
            <comment>656</comment>
            <translation>Test selection (factory use)</translation>
        </message>
        <message>
            <source>调试运行方向(工厂用)</source>
            <comment>657</comment>
            <translation>Test run direction (factory use)</translation>
        </message>
        <message>
            <source>调试运行速度(工厂用)</source>
            <comment>658</comment>
            <translation>Test run speed (factory use)</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>659</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>660</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>661</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>662</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>663</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>664</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>665</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>666</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>667</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>668</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>669</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>670</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>671</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>672</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>673</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>674</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>675</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>676</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>677</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>678</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>679</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>680</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>681</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>682</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>683</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>684</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>685</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>686</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>687</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>688</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>689</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>690</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>691</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>692</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>693</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>694</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>695</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>696</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>697</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>故障1 </source>
            <comment>698</comment>
            <translation>Fault 1</translation>
        </message>
        <message>
            <source>故障2</source>
            <comment>699</comment>
            <translation>Fault 2</translation>
        </message>
        <message>
            <source>故障3</source>
            <comment>700</comment>
            <translation>Fault 3</translation>
        </message>
        <message>
            <source>故障4</source>
            <comment>701</comment>
            <translation>Fault 4</translation>
        </message>
        <message>
            <source>故障5</source>
            <comment>702</comment>
            <translation>Fault 5</translation>
        </message>
        <message>
            <source>故障6</source>
            <comment>703</comment>
            <translation>Fault 6</translation>
        </message>
        <message>
            <source>故障7</source>
            <comment>704</comment>
            <translation>Fault 7</translation>
        </message>
        <message>
            <source>故障8</source>
            <comment>705</comment>
            <translation>Fault 8</translation>
        </message>
        <message>
            <source>故障9</source>
            <comment>706</comment>
            <translation>Fault 9</translation>
        </message>
        <message>
            <source>故障10</source>
            <comment>707</comment>
            <translation>Fault 10</translation>
        </message>
        <message>
            <source>故障11 </source>
            <comment>708</comment>
            <translation>Fault 11</translation>
        </message>
        <message>
            <source>故障12</source>
            <comment>709</comment>
            <translation>Fault 12</translation>
        </message>
        <message>
            <source>故障13</source>
            <comment>710</comment>
            <translation>Fault 13</translation>
        </message>
        <message>
            <source>故障14</source>
            <comment>711</comment>
            <translation>Fault 14</translation>
        </message>
        <message>
            <source>故障15</source>
            <comment>712</comment>
            <translation>Fault 15</translation>
        </message>
        <message>
            <source>故障16</source>
            <comment>713</comment>
            <translation>Fault 16</translation>
        </message>
        <message>
            <source>故障17</source>
            <comment>714</comment>
            <translation>Fault 17</translation>
        </message>
        <message>
            <source>故障18</source>
            <comment>715</comment>
            <translation>Fault 18</translation>
        </message>
        <message>
            <source>故障19</source>
            <comment>716</comment>
            <translation>Fault 19</translation>
        </message>
        <message>
            <source>故障20</source>
            <comment>717</comment>
            <translation>Fault 20</translation>
        </message>
        <message>
            <source> </source>
            <comment>718</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>719</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>720</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>721</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>722</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>723</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>724</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>725</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>726</comment>
            <translation> </translation>
        </message>
        <message>
            <source>无故障</source>
            <comment>730</comment>
            <translation>No fault</translation>
        </message>
        <message>
            <source>无故障</source>
            <comment>731</comment>
            <translation>No fault</translation>
        </message>
        <message>
            <source>运行中门锁断开</source>
            <comment>732</comment>
            <translation>Door lock opened while running</translation>
        </message>
        <message>
            <source>电梯上行限位断</source>
            <comment>733</comment>
            <translation>Up limit open</translation>
        </message>
        <message>
            <source>电梯下行限位断 </source>
            <comment>734</comment>
            <translation>Down limit open</translation>
        </message>
        <message>
            <source>门锁打不开故障</source>
            <comment>735</comment>
            <translation>Door lock does not open</translation>
        </message>
        <message>
            <source>门锁关不上故障</source>
            <comment>736</comment>
            <translation>Door lock does not close</translation>
        </message>
        <message>
            <source> </source>
            <comment>737</comment>
            <translation> </translation>
        </message>
        <message>
            <source>CANBUS通讯故障</source>
            <comment>738</comment>
            <translation>CAN bus communication fault</translation>
        </message>
        <message>
            <source>变频器故障 </source>
            <comment>739</comment>
            <translation>Drive fault</translation>
        </message>
        <message>
            <source>上减速开关1错位 </source>
            <comment>740</comment>
            <translation>Up slowdown switch 1 misplaced</translation>
        </message>
        <message>
            <source>下减速开关1错位</source>
            <comment>741</comment>
            <translation>Down slowdown switch 1 misplaced</translation>
        </message>
        <message>
            <source>上减速开关2错位 </source>
            <comment>742</comment>
            <translation>Up slowdown switch 2 misplaced</translation>
        </message>
        <message>
            <source>下减速开关2错位</source>
            <comment>743</comment>
            <translation>Down slowdown switch 2 misplaced</translation>
        </message>
        <message>
            <source>上减速开关3错位 </source>
            <comment>744</comment>
            <translation>Up slowdown switch 3 misplaced</translation>
        </message>
        <message>
            <source>下减速开关3错位</source>
            <comment>745</comment>
            <translation>Down slowdown switch 3 misplaced</translation>
        </message>
        <message>
            <source>上减速开关4错位</source>
            <comment>746</comment>
            <translation>Up slowdown switch 4 misplaced</translation>
        </message>
        <message>
            <source>下减速开关4错位</source>
            <comment>747</comment>
            <translation>Down slowdown switch 4 misplaced</translation>
        </message>
        <message>
            <source> </source>
            <comment>748</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>749</comment>
            <translation> </translation>
        </message>
        <message>
            <source>打滑保护故障</source>
            <comment>750</comment>
            <translation>Rope slip protection</translation>
        </message>
        <message>
            <source>电机过热  </source>
            <comment>751</comment>
            <translation>Motor overheated</translation>
        </message>
        <message>
            <source>编码器倒转故障</source>
            <comment>752</comment>
            <translation>Encoder reversed</translation>
        </message>
        <message>
            <source>编码器超速故障 </source>
            <comment>753</comment>
            <translation>Encoder overspeed</translation>
        </message>
        <message>
            <source>编码器低速故障 </source>
            <comment>754</comment>
            <translation>Encoder underspeed</translation>
        </message>
        <message>
            <source> </source>
            <comment>755</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>756</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>757</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>758</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>759</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>760</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>761</comment>
            <translation> </translation>
        </message>
        <message>
            <source>运行中安全回路断</source>
            <comment>762</comment>
            <translation>Safety circuit opened while running</translation>
        </message>
        <message>
            <source> </source>
            <comment>763</comment>
            <translation> </translation>
        </message>
        <message>
            <source>KMC触点检测故障</source>
            <comment>764</comment>
            <translation>KMC contact check fault</translation>
        </message>
        <message>
            <source>KMB触点检测故障 </source>
            <comment>765</comment>
            <translation>KMB contact check fault</translation>
        </message>
        <message>
            <source> </source>
            <comment>766</comment>
            <translation> </translation>
        </message>
        <message>
            <source>KMY触点检测故障</source>
            <comment>767</comment>
            <translation>KMY contact check fault</translation>
        </message>
        <message>
            <source>门锁触点检测故障</source>
            <comment>768</comment>
            <translation>Door lock contact check fault</translation>
        </message>
        <message>
            <source> </source>
            <comment>769</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>770</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>771</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>772</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>773</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>774</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>775</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>776</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>777</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>778</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>779</comment>
            <translation> </translation>
        </message>
        <message>
            <source>变频器通讯故障</source>
            <comment>780</comment>
            <translation>Drive communication fault</translation>
        </message>
        <message>
            <source>IPM 故障</source>
            <comment>781</comment>
            <translation>IPM fault</translation>
        </message>
        <message>
            <source>DSP 控制器故障</source>
            <comment>782</comment>
            <translation>DSP controller fault</translation>
        </message>
        <message>
            <source>散热器过热     </source>
            <comment>783</comment>
            <translation>Heat sink overheated</translation>
        </message>
        <message>
            <source>制动单元故障</source>
            <comment>784</comment>
            <translation>Braking unit fault</translation>
        </message>
        <message>
            <source>直流侧熔丝断    </source>
            <comment>785</comment>
            <translation>DC fuse blown</translation>
        </message>
        <message>
            <source>输出过力矩  </source>
            <comment>786</comment>
            <translation>Output overtorque</translation>
        </message>
        <message>
            <source>速度偏差过大 </source>
            <comment>787</comment>
            <translation>Speed deviation too large</translation>
        </message>
        <message>
            <source>直流母线过电压  </source>
            <comment>788</comment>
            <translation>DC bus overvoltage</translation>
        </message>
        <message>
            <source>直流母线欠电压</source>
            <comment>789</comment>
            <translation>DC bus undervoltage</translation>
        </message>
        <message>
            <source>变频器输出缺相</source>
            <comment>790</comment>
            <translation>Drive output phase loss</translation>
        </message>
        <message>
            <source>电机过电流  </source>
            <comment>791</comment>
            <translation>Motor overcurrent</translation>
        </message>
        <message>
            <source>编码器反馈故障 </source>
            <comment>792</comment>
            <translation>Encoder feedback fault</translation>
        </message>
        <message>
            <source>停止时有电流</source>
            <comment>793</comment>
            <translation>Current at standstill</translation>
        </message>
        <message>
            <source>编码器倒转故障</source>
            <comment>794</comment>
            <translation>Encoder reversed</translation>
        </message>
        <message>
            <source>停止时溜车   </source>
            <comment>795</comment>
            <translation>Car moved at standstill</translation>
        </message>
        <message>
            <source> </source>
            <comment>796</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>797</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>798</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>799</comment>
            <translation> </translation>
        </message>
        <message>
            <source> </source>
            <comment>800</comment>
            <translation> </translation>
        </message>
        <message>
            <source> 运行中门锁脱开</source>
            <comment>803</comment>
            <translation>Door lock opened while running</translation>
        </message>
        <message>
            <source>  门开关故障，包括：1.开门3秒后门锁开关不能断开；2.开门限位和关门限位同时动作；3.开门限位和门锁开关同时动作；</source>
            <comment>806</comment>
            <translation>Door switch fault: 1. door lock switch still closed 3 s after opening; 2. open and close limits operated together; 3. open limit and door lock switch operated together</translation>
        </message>
        <message>
            <source> 无法关门：自动状态下经过八次尝试关门仍无法关门到位</source>
            <comment>807</comment>
            <translation>Door cannot close: eight attempts in automatic mode did not close it</translation>
        </message>
        <message>
            <source> 给出运行指令后2秒钟，变频器还没有运行信号反馈，仅变频用</source>
            <comment>808</comment>
            <translation>No run feedback from the drive 2 s after the run command (VVVF only)</translation>
        </message>
        <message>
            <source> 变频器故障信号，仅变频用</source>
            <comment>810</comment>
            <translation>Drive fault signal (VVVF only)</translation>
        </message>
        <message>
            <source> 终端开关故障：上下限位开关或上下单层强慢开关同时动作</source>
            <comment>814</comment>
            <translation>Terminal switch fault: up and down limit switches, or up and down one-floor slowdown switches, operated together</translation>
        </message>
        <message>
            <source> 终端层错层现象：端站开关已动作，但电梯层楼位置不在终端层，仅变频用</source>
            <comment>816</comment>
            <translation>Terminal floor mismatch: terminal switch operated, but the car position is not the terminal floor (VVVF only)</translation>
        </message>
        <message>
            <source> 自学习不能完成，仅变频用</source>
            <comment>819</comment>
            <translation>Shaft learning could not complete (VVVF only)</translation>
        </message>
        <message>
            <source>电梯逆向运行3秒钟，仅变频用</source>
            <comment>823</comment>
            <translation>Car ran in the wrong direction for 3 s (VVVF only)</translation>
        </message>
        <message>
            <source> 电梯超速运行（超过额定速度的110%或速度指令120%或返回平层时速度超过16没m/min），仅变频用；返平层模式下超速检测点有输入，仅液压用</source>
            <comment>824</comment>
            <translation>Overspeed (above 110% of rated speed, 120% of the speed command, or 16 m/min when re-levelling; VVVF only); overspeed input in re-levelling mode (hydraulic only)</translation>
        </message>
        <message>
            <source> 电梯过低速运行（速度指令高于0.13m/s或CK_SPDCOD&gt;=5时，运行速度低于4m/min），仅变频用</source>
            <comment>825</comment>
            <translation>Underspeed (below 4 m/min with a speed command above 0.13 m/s or CK_SPDCOD &gt;= 5; VVVF only)</translation>
        </message>
        <message>
            <source> 电梯失速保护（在自动高速运行时，连续20到45秒无平层开关动作）</source>
            <comment>826</comment>
            <translation>Stall protection (no levelling switch for 20 to 45 s at high speed in automatic)</translation>
        </message>
        <message>
            <source> 平层开关或门区开关故障</source>
            <comment>827</comment>
            <translation>Levelling switch or door zone switch fault</translation>
        </message>
        <message>
            <source> 层楼基准位置自学习数据检测故障，仅变频用</source>
            <comment>830</comment>
            <translation>Floor reference position learning data fault (VVVF only)</translation>
        </message>
        <message>
            <source> 平层位置和基准位置比较误差太大或错层：1.200次中有三次平层开关动作时误差超过100；2.在平层位置时计算出来的楼层位置不在本层，仅变频用</source>
            <comment>831</comment>
            <translation>Levelling position too far from the reference, or wrong floor: 1. error above 100 in three of 200 levelling switch operations; 2. computed floor at the levelling position is not this floor (VVVF only)</translation>
        </message>
        <message>
            <source> 电梯溜车故障，仅变频用</source>
            <comment>832</comment>
            <translation>Car rollaway fault (VVVF only)</translation>
        </message>
        <message>
            <source> 运行时安全回路开关动作故障</source>
            <comment>833</comment>
            <translation>Safety circuit switch operated while running</translation>
        </message>
        <message>
            <source> 变频电梯时，抱闸接触器触点故障，或液压梯时，KM1接触器触点故障（连续两秒钟驱动信号和触点信号不一致）</source>
            <comment>836</comment>
            <translation>Brake contactor contact fault (VVVF) or KM1 contactor contact fault (hydraulic): drive and contact signals disagree for 2 s</translation>
        </message>
        <message>
            <source> 变频器输出接触器触点故障（变频电梯），或慢车接触器触点故障（双速梯），或KM2接触器触点故障（液压梯 ）</source>
            <comment>837</comment>
            <translation>Drive output contactor contact fault (VVVF), slow speed contactor contact fault (two-speed), or KM2 contactor contact fault (hydraulic)</translation>
        </message>
        <message>
            <source> 门锁继电器触点故障</source>
            <comment>838</comment>
            <translation>Door lock relay contact fault</translation>
        </message>
        <message>
            <source> 抱闸开关故障（变频或双速梯）或KM3接触器触点保护（液压梯）</source>
            <comment>839</comment>
            <translation>Brake switch fault (VVVF or two-speed) or KM3 contactor contact protection (hydraulic)</translation>
        </message>
        <message>
            <source> 安全回路继电器触点故障</source>
            <comment>840</comment>
            <translation>Safety circuit relay contact fault</translation>
        </message>
        <message>
            <source> 开门再平层继电器触点故障</source>
            <comment>846</comment>
            <translation>Re-levelling with doors open relay contact fault</translation>
        </message>
        <message>
            <source> 厅，轿门锁回路分开时，厅门锁继电器触点保护，液压梯没有</source>
            <comment>851</comment>
            <translation>Landing door lock relay contact protection with separate landing and car lock circuits (not on hydraulic)</translation>
        </message>
        <message>
            <source> 下行接触器（双速梯），或KA1继电器触点保护（液压梯）</source>
            <comment>852</comment>
            <translation>Down contactor (two-speed) or KA1 relay contact protection (hydraulic)</translation>
        </message>
        <message>
            <source> 快车接触器（双速梯），或KA2继电器触点保护（液压梯）</source>
            <comment>853</comment>
            <translation>Fast speed contactor (two-speed) or KA2 relay contact protection (hydraulic)</translation>
        </message>
        <message>
            <source> 变频器输入接触器触点故障（变频梯），或1A接触器触点保护（双速梯）</source>
            <comment>854</comment>
            <translation>Drive input contactor contact fault (VVVF) or 1A contactor contact protection (two-speed)</translation>
        </message>
        <message>
            <source> 轿门和厅门门锁开关不一致故障，液压梯没有</source>
            <comment>855</comment>
            <translation>Car and landing door lock switches disagree (not on hydraulic)</translation>
        </message>
        <message>
            <source> 上行接触器触点保护（双速梯），温度报警故障（液压梯）</source>
            <comment>856</comment>
            <translation>Up contactor contact protection (two-speed), temperature alarm (hydraulic)</translation>
        </message>
        <message>
            <source> 变频器后有两个接触器时，第二个接触器检测，仅变频用</source>
            <comment>858</comment>
            <translation>Second contactor check with two contactors after the drive (VVVF only)</translation>
        </message>
        <message>
            <source> 曳引马达过热保护，仅变频用</source>
            <comment>864</comment>
            <translation>Traction motor overheat protection (VVVF only)</translation>
        </message>
        <message>
            <source>加速斜率</source>
            <comment>865</comment>
            <translation>Acceleration slope</translation>
        </message>
        <message>
            <source>减速斜率</source>
            <comment>866</comment>
            <translation>Deceleration slope</translation>
        </message>
        <message>
            <source>T0/T1A</source>
            <comment>867</comment>
            <translation>T0/T1A</translation>
        </message>
        <message>
            <source>T1/T2A</source>
            <comment>868</comment>
            <translation>T1/T2A</translation>
        </message>
        <message>
            <source>T2/T3A </source>
            <comment>869</comment>
            <translation>T2/T3A</translation>
        </message>
        <message>
            <source>T3/T4A</source>
            <comment>870</comment>
            <translation>T3/T4A</translation>
        </message>
        <message>
            <source>电梯额定速度</source>
            <comment>871</comment>
            <translation>Rated elevator speed</translation>
        </message>
        <message>
            <source>电机额定转速</source>
            <comment>872</comment>
            <translation>Rated motor speed</translation>
        </message>
        <message>
            <source>编码器脉冲数</source>
            <comment>873</comment>
            <translation>Encoder pulses</translation>
        </message>
        <message>
            <source>锁梯/返基基站</source>
            <comment>874</comment>
            <translation>Lock-out / return home floor</translation>
        </message>
        <message>
            <source>偏置实层数</source>
            <comment>875</comment>
            <translation>Offset of real floors</translation>
        </message>
        <message>
            <source>预设总层数</source>
            <comment>876</comment>
            <translation>Total number of floors</translation>
        </message>
        <message>
            <source>检修速度</source>
            <comment>877</comment>
            <translation>Inspection speed</translation>
        </message>
        <message>
            <source>返平层速度</source>
            <comment>878</comment>
            <translation>Re-levelling speed</translation>
        </message>
        <message>
            <source>关门延时1</source>
            <comment>879</comment>
            <translation>Door close delay 1</translation>
        </message>
        <message>
            <source>关门延时2</source>
            <comment>880</comment>
            <translation>Door close delay 2</translation>
        </message>
        <message>
            <source>开闸延时</source>
            <comment>881</comment>
            <translation>Brake open delay</translation>
        </message>
        <message>
            <source>抱闸延时</source>
            <comment>882</comment>
            <translation>Brake apply delay</translation>
        </message>
        <message>
            <source>消防基站</source>
            <comment>883</comment>
            <translation>Fire service floor</translation>
        </message>
        <message>
            <source>第二消防基站</source>
            <comment>884</comment>
            <translation>Second fire service floor</translation>
        </message>
        <message>
            <source>延时返基时间</source>
            <comment>885</comment>
            <translation>Delay before returning home</translation>
        </message>
        <message>
            <source>平层误差距离</source>
            <comment>886</comment>
            <translation>Levelling error distance</translation>
        </message>
        <message>
            <source>群控第一基站</source>
            <comment>887</comment>
            <translation>Group first home floor</translation>
        </message>
        <message>
            <source>群控模式</source>
            <comment>888</comment>
            <translation>Group mode</translation>
        </message>
        <message>
            <source>驱动模式</source>
            <comment>889</comment>
            <translation>Drive mode</translation>
        </message>
        <message>
            <source>输入类型X0-15</source>
            <comment>890</comment>
            <translation>Input type X0-15</translation>
        </message>
        <message>
            <source>输入类型X16-31</source>
            <comment>891</comment>
            <translation>Input type X16-31</translation>
        </message>
        <message>
            <source>输入类型TX0-15</source>
            <comment>892</comment>
            <translation>Input type TX0-15</translation>
        </message>
        <message>
            <source>输入类型TX16-31</source>
            <comment>893</comment>
            <translation>Input type TX16-31</translation>
        </message>
        <message>
            <source>停靠层站1-16</source>
            <comment>894</comment>
            <translation>Served floors 1-16</translation>
        </message>
        <message>
            <source>停靠层站17-32</source>
            <comment>895</comment>
            <translation>Served floors 17-32</translation>
        </message>
        <message>
            <source>停靠层站33-48</source>
            <comment>896</comment>
            <translation>Served floors 33-48</translation>
        </message>
        <message>
            <source>变频器类型</source>
            <comment>897</comment>
            <translation>Drive type</translation>
        </message>
        <message>
            <source>自动运行间隔</source>
            <comment>898</comment>
            <translation>Automatic run interval</translation>
        </message>
        <message>
            <source>自动运行次数</source>
            <comment>899</comment>
            <translation>Number of automatic test runs</translation>
        </message>
        <message>
            <source>消防模式</source>
            <comment>900</comment>
            <translation>Fire service mode</translation>
        </message>
        <message>
            <source>抱闸开关检测模式</source>
            <comment>901</comment>
            <translation>Brake switch check mode</translation>
        </message>
        <message>
            <source>密码1</source>
            <comment>902</comment>
            <translation>Password 1</translation>
        </message>
        <message>
            <source>密码2</source>
            <comment>903</comment>
            <translation>Password 2</translation>
        </message>
        <message>
            <source>密码3 </source>
            <comment>904</comment>
            <translation>Password 3 </translation>
        </message>
        <message>
            <source>运行次数限制</source>
            <comment>905</comment>
            <translation>Run count limit</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>906</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>907</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>司机模式</source>
            <comment>908</comment>
            <translation>Attendant mode</translation>
        </message>
        <message>
            <source>RS-485通讯地址</source>
            <comment>909</comment>
            <translation>RS-485 address</translation>
        </message>
        <message>
            <source>单层减速距离</source>
            <comment>910</comment>
            <translation>One-floor slowdown distance</translation>
        </message>
        <message>
            <source>双层减速距离</source>
            <comment>911</comment>
            <translation>Two-floor slowdown distance</translation>
        </message>
        <message>
            <source>三层减速距离</source>
            <comment>912</comment>
            <translation>Three-floor slowdown distance</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>913</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>914</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>前开门允许1-16</source>
            <comment>915</comment>
            <translation>Front door allowed 1-16</translation>
        </message>
        <message>
            <source>前开门运许17-32</source>
            <comment>916</comment>
            <translation>Front door allowed 17-32</translation>
        </message>
        <message>
            <source>前开门允许33-48</source>
            <comment>917</comment>
            <translation>Front door allowed 33-48</translation>
        </message>
        <message>
            <source>后开门允许1-16</source>
            <comment>918</comment>
            <translation>Rear door allowed 1-16</translation>
        </message>
        <message>
            <source>后开门允许17-32</source>
            <comment>919</comment>
            <translation>Rear door allowed 17-32</translation>
        </message>
        <message>
            <source>后开门允许33-48</source>
            <comment>920</comment>
            <translation>Rear door allowed 33-48</translation>
        </message>
        <message>
            <source>上平层调整</source>
            <comment>921</comment>
            <translation>Up levelling adjustment</translation>
        </message>
        <message>
            <source>下平层调整</source>
            <comment>922</comment>
            <translation>Down levelling adjustment</translation>
        </message>
        <message>
            <source>速度给定延时</source>
            <comment>923</comment>
            <translation>Speed reference delay</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>924</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>进线接触器模式</source>
            <comment>925</comment>
            <translation>Input contactor mode</translation>
        </message>
        <message>
            <source>到站钟输出点</source>
            <comment>926</comment>
            <translation>Arrival gong output point</translation>
        </message>
        <message>
            <source>防打滑限制时间</source>
            <comment>927</comment>
            <translation>Anti-slip time limit</translation>
        </message>
        <message>
            <source>多段速数设置</source>
            <comment>928</comment>
            <translation>Number of speed steps</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>929</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>1 楼显示</source>
            <comment>930</comment>
            <translation>Floor 1 display</translation>
        </message>
        <message>
            <source>2 楼显示</source>
            <comment>931</comment>
            <translation>Floor 2 display</translation>
        </message>
        <message>
            <source>3 楼显示</source>
            <comment>932</comment>
            <translation>Floor 3 display</translation>
        </message>
        <message>
            <source>4 楼显示</source>
            <comment>933</comment>
            <translation>Floor 4 display</translation>
        </message>
        <message>
            <source>5 楼显示</source>
            <comment>934</comment>
            <translation>Floor 5 display</translation>
        </message>
        <message>
            <source>6 楼显示</source>
            <comment>935</comment>
            <translation>Floor 6 display</translation>
        </message>
        <message>
            <source>7 楼显示</source>
            <comment>936</comment>
            <translation>Floor 7 display</translation>
        </message>
        <message>
            <source>8 楼显示</source>
            <comment>937</comment>
            <translation>Floor 8 display</translation>
        </message>
        <message>
            <source>9 楼显示</source>
            <comment>938</comment>
            <translation>Floor 9 display</translation>
        </message>
        <message>
            <source>10楼显示</source>
            <comment>939</comment>
            <translation>Floor 10 display</translation>
        </message>
        <message>
            <source>11楼显示</source>
            <comment>940</comment>
            <translation>Floor 11 display</translation>
        </message>
        <message>
            <source>12楼显示</source>
            <comment>941</comment>
            <translation>Floor 12 display</translation>
        </message>
        <message>
            <source>13楼显示</source>
            <comment>942</comment>
            <translation>Floor 13 display</translation>
        </message>
        <message>
            <source>14楼显示</source>
            <comment>943</comment>
            <translation>Floor 14 display</translation>
        </message>
        <message>
            <source>15楼显示</source>
            <comment>944</comment>
            <translation>Floor 15 display</translation>
        </message>
        <message>
            <source>16楼显示</source>
            <comment>945</comment>
            <translation>Floor 16 display</translation>
        </message>
        <message>
            <source>17楼显示</source>
            <comment>946</comment>
            <translation>Floor 17 display</translation>
        </message>
        <message>
            <source>18楼显示</source>
            <comment>947</comment>
            <translation>Floor 18 display</translation>
        </message>
        <message>
            <source>19楼显示</source>
            <comment>948</comment>
            <translation>Floor 19 display</translation>
        </message>
        <message>
            <source>20楼显示</source>
            <comment>949</comment>
            <translation>Floor 20 display</translation>
        </message>
        <message>
            <source>21楼显示</source>
            <comment>950</comment>
            <translation>Floor 21 display</translation>
        </message>
        <message>
            <source>22楼显示</source>
            <comment>951</comment>
            <translation>Floor 22 display</translation>
        </message>
        <message>
            <source>23楼显示</source>
            <comment>952</comment>
            <translation>Floor 23 display</translation>
        </message>
        <message>
            <source>24楼显示</source>
            <comment>953</comment>
            <translation>Floor 24 display</translation>
        </message>
        <message>
            <source>25楼显示</source>
            <comment>954</comment>
            <translation>Floor 25 display</translation>
        </message>
        <message>
            <source>26楼显示</source>
            <comment>955</comment>
            <translation>Floor 26 display</translation>
        </message>
        <message>
            <source>27楼显示</source>
            <comment>956</comment>
            <translation>Floor 27 display</translation>
        </message>
        <message>
            <source>28楼显示</source>
            <comment>957</comment>
            <translation>Floor 28 display</translation>
        </message>
        <message>
            <source>29楼显示</source>
            <comment>958</comment>
            <translation>Floor 29 display</translation>
        </message>
        <message>
            <source>30楼显示</source>
            <comment>959</comment>
            <translation>Floor 30 display</translation>
        </message>
        <message>
            <source>31楼显示</source>
            <comment>960</comment>
            <translation>Floor 31 display</translation>
        </message>
        <message>
            <source>32楼显示</source>
            <comment>961</comment>
            <translation>Floor 32 display</translation>
        </message>
        <message>
            <source>33楼显示</source>
            <comment>962</comment>
            <translation>Floor 33 display</translation>
        </message>
        <message>
            <source>34楼显示</source>
            <comment>963</comment>
            <translation>Floor 34 display</translation>
        </message>
        <message>
            <source>35楼显示</source>
            <comment>964</comment>
            <translation>Floor 35 display</translation>
        </message>
        <message>
            <source>36楼显示</source>
            <comment>965</comment>
            <translation>Floor 36 display</translation>
        </message>
        <message>
            <source>37楼显示</source>
            <comment>966</comment>
            <translation>Floor 37 display</translation>
        </message>
        <message>
            <source>38楼显示</source>
            <comment>967</comment>
            <translation>Floor 38 display</translation>
        </message>
        <message>
            <source>39楼显示</source>
            <comment>968</comment>
            <translation>Floor 39 display</translation>
        </message>
        <message>
            <source>40楼显示</source>
            <comment>969</comment>
            <translation>Floor 40 display</translation>
        </message>
        <message>
            <source>41楼显示</source>
            <comment>970</comment>
            <translation>Floor 41 display</translation>
        </message>
        <message>
            <source>42楼显示</source>
            <comment>971</comment>
            <translation>Floor 42 display</translation>
        </message>
        <message>
            <source>43楼显示</source>
            <comment>972</comment>
            <translation>Floor 43 display</translation>
        </message>
        <message>
            <source>44楼显示</source>
            <comment>973</comment>
            <translation>Floor 44 display</translation>
        </message>
        <message>
            <source>45楼显示</source>
            <comment>974</comment>
            <translation>Floor 45 display</translation>
        </message>
        <message>
            <source>46楼显示</source>
            <comment>975</comment>
            <translation>Floor 46 display</translation>
        </message>
        <message>
            <source>47楼显示</source>
            <comment>976</comment>
            <translation>Floor 47 display</translation>
        </message>
        <message>
            <source>48楼显示</source>
            <comment>977</comment>
            <translation>Floor 48 display</translation>
        </message>
        <message>
            <source>49楼显示</source>
            <comment>978</comment>
            <translation>Floor 49 display</translation>
        </message>
        <message>
            <source>50楼显示</source>
            <comment>979</comment>
            <translation>Floor 50 display</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>980</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>981</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>强迫关门时间</source>
            <comment>982</comment>
            <translation>Forced door close time</translation>
        </message>
        <message>
            <source>残疾人保持时间</source>
            <comment>983</comment>
            <translation>Disabled-access hold time</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>984</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>防捣乱指数</source>
            <comment>985</comment>
            <translation>Anti-nuisance index</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>986</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>方向停止延时</source>
            <comment>987</comment>
            <translation>Direction stop delay</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>988</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>989</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>990</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>991</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>992</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>区分前后门</source>
            <comment>993</comment>
            <translation>Separate front and rear doors</translation>
        </message>
        <message>
            <source>提前开门/再平层</source>
            <comment>994</comment>
            <translation>Advance opening / re-levelling</translation>
        </message>
        <message>
            <source>开关们力矩保持</source>
            <comment>995</comment>
            <translation>Door holding torque</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>996</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>997</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>998</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>999</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1000</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1001</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>NS-SW 1-16层</source>
            <comment>1002</comment>
            <translation>NS-SW floors 1-16</translation>
        </message>
        <message>
            <source>NS-SW 17-32层</source>
            <comment>1003</comment>
            <translation>NS-SW floors 17-32</translation>
        </message>
        <message>
            <source>NS-SW 33-48层</source>
            <comment>1004</comment>
            <translation>NS-SW floors 33-48</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1005</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1006</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1007</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1008</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1009</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1010</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1011</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1012</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1013</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1014</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1015</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1016</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>自动风扇照明延时</source>
            <comment>1017</comment>
            <translation>Automatic fan and light delay</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1018</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1019</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1020</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1021</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>四层减速距离</source>
            <comment>1022</comment>
            <translation>Four-floor slowdown distance</translation>
        </message>
        <message>
            <source>五层减速距离</source>
            <comment>1023</comment>
            <translation>Five-floor slowdown distance</translation>
        </message>
        <message>
            <source>51楼显示</source>
            <comment>1024</comment>
            <translation>Floor 51 display</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1025</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1026</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1027</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1028</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>称量装置类型</source>
            <comment>1029</comment>
            <translation>Load weighing device type</translation>
        </message>
        <message>
            <source>调试运行</source>
            <comment>1030</comment>
            <translation>Test operation</translation>
        </message>
        <message>
            <source>52楼显示</source>
            <comment>1031</comment>
            <translation>Floor 52 display</translation>
        </message>
        <message>
            <source>53楼显示</source>
            <comment>1032</comment>
            <translation>Floor 53 display</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1033</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1034</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1035</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1036</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1037</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>54楼显示</source>
            <comment>1038</comment>
            <translation>Floor 54 display</translation>
        </message>
        <message>
            <source>55楼显示</source>
            <comment>1039</comment>
            <translation>Floor 55 display</translation>
        </message>
        <message>
            <source>启动时蠕动速度</source>
            <comment>1040</comment>
            <translation>Creep speed at start</translation>
        </message>
        <message>
            <source>56楼显示</source>
            <comment>1041</comment>
            <translation>Floor 56 display</translation>
        </message>
        <message>
            <source>57楼显示</source>
            <comment>1042</comment>
            <translation>Floor 57 display</translation>
        </message>
        <message>
            <source>58楼显示</source>
            <comment>1043</comment>
            <translation>Floor 58 display</translation>
        </message>
        <message>
            <source>59楼显示</source>
            <comment>1044</comment>
            <translation>Floor 59 display</translation>
        </message>
        <message>
            <source>速度增益</source>
            <comment>1045</comment>
            <translation>Speed gain</translation>
        </message>
        <message>
            <source>群控站点地址</source>
            <comment>1046</comment>
            <translation>Group station address</translation>
        </message>
        <message>
            <source>减速开关级数</source>
            <comment>1047</comment>
            <translation>Slowdown switch stages</translation>
        </message>
        <message>
            <source>井道自学习速度</source>
            <comment>1048</comment>
            <translation>Shaft learning speed</translation>
        </message>
        <message>
            <source>60楼显示</source>
            <comment>1049</comment>
            <translation>Floor 60 display</translation>
        </message>
        <message>
            <source>61楼显示</source>
            <comment>1050</comment>
            <translation>Floor 61 display</translation>
        </message>
        <message>
            <source>蠕动时间</source>
            <comment>1051</comment>
            <translation>Creep time</translation>
        </message>
        <message>
            <source>平层感应校准运行</source>
            <comment>1052</comment>
            <translation>Levelling sensor calibration run</translation>
        </message>
        <message>
            <source>62楼显示</source>
            <comment>1053</comment>
            <translation>Floor 62 display</translation>
        </message>
        <message>
            <source>63楼显示</source>
            <comment>1054</comment>
            <translation>Floor 63 display</translation>
        </message>
        <message>
            <source>停靠层站49-64</source>
            <comment>1055</comment>
            <translation>Served floors 49-64</translation>
        </message>
        <message>
            <source>前开门允许49-64</source>
            <comment>1056</comment>
            <translation>Front door allowed 49-64</translation>
        </message>
        <message>
            <source>后开门允许49-64</source>
            <comment>1057</comment>
            <translation>Rear door allowed 49-64</translation>
        </message>
        <message>
            <source>底楼空载补偿</source>
            <comment>1058</comment>
            <translation>Bottom floor no-load compensation</translation>
        </message>
        <message>
            <source>底楼满载补偿</source>
            <comment>1059</comment>
            <translation>Bottom floor full-load compensation</translation>
        </message>
        <message>
            <source>顶楼空载补偿</source>
            <comment>1060</comment>
            <translation>Top floor no-load compensation</translation>
        </message>
        <message>
            <source>群控第二基站</source>
            <comment>1061</comment>
            <translation>Group second home floor</translation>
        </message>
        <message>
            <source>群控第三基站</source>
            <comment>1062</comment>
            <translation>Group third home floor</translation>
        </message>
        <message>
            <source>64楼显示</source>
            <comment>1063</comment>
            <translation>Floor 64 display</translation>
        </message>
        <message>
            <source>NS-SW 49-64层</source>
            <comment>1064</comment>
            <translation>NS-SW floors 49-64</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1065</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1066</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1067</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1068</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>零速比例 ASR P0</source>
            <comment>1069</comment>
            <translation>Zero speed proportional ASR P0</translation>
        </message>
        <message>
            <source>零速积分 ASR I0</source>
            <comment>1070</comment>
            <translation>Zero speed integral ASR I0</translation>
        </message>
        <message>
            <source>低速比例 ASR P1</source>
            <comment>1071</comment>
            <translation>Low speed proportional ASR P1</translation>
        </message>
        <message>
            <source>低速积分  ASR I1</source>
            <comment>1072</comment>
            <translation>Low speed integral ASR I1</translation>
        </message>
        <message>
            <source>低速比例 ASR P2</source>
            <comment>1073</comment>
            <translation>Low speed proportional ASR P2</translation>
        </message>
        <message>
            <source>低速积分 ASR I2</source>
            <comment>1074</comment>
            <translation>Low speed integral ASR I2</translation>
        </message>
        <message>
            <source>中速比例 ASR P3</source>
            <comment>1075</comment>
            <translation>Medium speed proportional ASR P3</translation>
        </message>
        <message>
            <source>中速积分 ASR I3</source>
            <comment>1076</comment>
            <translation>Medium speed integral ASR I3</translation>
        </message>
        <message>
            <source>高速比例 ASR P4</source>
            <comment>1077</comment>
            <translation>High speed proportional ASR P4</translation>
        </message>
        <message>
            <source>高速积分ASR I4</source>
            <comment>1078</comment>
            <translation>High speed integral ASR I4</translation>
        </message>
        <message>
            <source>低速切换频率 1</source>
            <comment>1079</comment>
            <translation>Low speed switching frequency 1</translation>
        </message>
        <message>
            <source>高速切换频率 2</source>
            <comment>1080</comment>
            <translation>High speed switching frequency 2</translation>
        </message>
        <message>
            <source>电流环比例增益</source>
            <comment>1081</comment>
            <translation>Current loop proportional gain</translation>
        </message>
        <message>
            <source>零速伺服时间</source>
            <comment>1082</comment>
            <translation>Zero speed servo time</translation>
        </message>
        <message>
            <source>电机类型</source>
            <comment>1083</comment>
            <translation>Motor type</translation>
        </message>
        <message>
            <source>电机级数 </source>
            <comment>1084</comment>
            <translation>Motor poles</translation>
        </message>
        <message>
            <source>电机额定电压</source>
            <comment>1085</comment>
            <translation>Rated motor voltage</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1086</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>电机额定电流</source>
            <comment>1087</comment>
            <translation>Rated motor current</translation>
        </message>
        <message>
            <source>最大输出转矩</source>
            <comment>1088</comment>
            <translation>Maximum output torque</translation>
        </message>
        <message>
            <source>电机转差频率</source>
            <comment>1089</comment>
            <translation>Motor slip frequency</translation>
        </message>
        <message>
            <source>载波频率</source>
            <comment>1090</comment>
            <translation>Carrier frequency</translation>
        </message>
        <message>
            <source>编码器类型</source>
            <comment>1091</comment>
            <translation>Encoder type</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1092</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>磁极相位</source>
            <comment>1093</comment>
            <translation>Magnetic pole phase</translation>
        </message>
        <message>
            <source>输出分频</source>
            <comment>1094</comment>
            <translation>Output frequency divider</translation>
        </message>
        <message>
            <source>预负载类型</source>
            <comment>1095</comment>
            <translation>Pre-load type</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1096</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>电机反转</source>
            <comment>1097</comment>
            <translation>Motor reversed</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1098</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1099</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1100</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1101</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1102</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1103</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1104</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1105</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1106</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1107</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1108</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1109</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1110</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1111</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1112</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1113</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1114</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1115</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1116</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1117</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1118</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1119</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1120</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1121</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>双速梯1A吸合延迟时间</source>
            <comment>1122</comment>
            <translation>Two-speed: 1A pull-in delay</translation>
        </message>
        <message>
            <source>双速梯2A吸合延迟时间</source>
            <comment>1123</comment>
            <translation>Two-speed: 2A pull-in delay</translation>
        </message>
        <message>
            <source>双速梯3A吸合延迟时间</source>
            <comment>1124</comment>
            <translation>Two-speed: 3A pull-in delay</translation>
        </message>
        <message>
            <source>双速梯4A吸合延迟时间</source>
            <comment>1125</comment>
            <translation>Two-speed: 4A pull-in delay</translation>
        </message>
        <message>
            <source>电梯额定速度</source>
            <comment>1126</comment>
            <translation>Rated elevator speed</translation>
        </message>
        <message>
            <source>电梯额定转速</source>
            <comment>1127</comment>
            <translation>Rated motor rpm</translation>
        </message>
        <message>
            <source>编码器每转脉冲数 </source>
            <comment>1128</comment>
            <translation>Encoder pulses per revolution</translation>
        </message>
        <message>
            <source>锁梯和返基基站</source>
            <comment>1129</comment>
            <translation>Lock-out and return home floor</translation>
        </message>
        <message>
            <source>偏置实层数</source>
            <comment>1130</comment>
            <translation>Offset of real floors</translation>
        </message>
        <message>
            <source>最大楼层数</source>
            <comment>1131</comment>
            <translation>Highest floor</translation>
        </message>
        <message>
            <source>到站钟延迟时间</source>
            <comment>1132</comment>
            <translation>Arrival gong delay</translation>
        </message>
        <message>
            <source>是否XPM模式：1：是，0：否</source>
            <comment>1133</comment>
            <translation>XPM mode: 1 yes, 0 no</translation>
        </message>
        <message>
            <source>有召唤时的开门保持时间设定值</source>
            <comment>1134</comment>
            <translation>Door hold time with hall calls</translation>
        </message>
        <message>
            <source>仅有指令时的开门保持时间</source>
            <comment>1135</comment>
            <translation>Door hold time with car calls only</translation>
        </message>
        <message>
            <source>抱闸张开延时时间或液压梯时KM3延迟吸合时间</source>
            <comment>1136</comment>
            <translation>Brake open delay, or KM3 pull-in delay on hydraulic</translation>
        </message>
        <message>
            <source>抱闸抱住延时时间或液压梯时KM3延迟释放时间</source>
            <comment>1137</comment>
            <translation>Brake apply delay, or KM3 release delay on hydraulic</translation>
        </message>
        <message>
            <source>消防时间</source>
            <comment>1138</comment>
            <translation>Fire service time</translation>
        </message>
        <message>
            <source>变频器前接触器的性质：0：有前级接触器且断安全回路时断该接触器；1：有前级接触器但断安全回路时不断该接触器；2：无前级接触器；</source>
            <comment>1139</comment>
            <translation>Drive input contactor: 0 fitted, opened when the safety circuit opens; 1 fitted, not opened when the safety circuit opens; 2 none</translation>
        </message>
        <message>
            <source>延迟返基时间</source>
            <comment>1140</comment>
            <translation>Delay before returning home</translation>
        </message>
        <message>
            <source>平层开关动作延迟时间</source>
            <comment>1141</comment>
            <translation>Levelling switch action delay</translation>
        </message>
        <message>
            <source>并联基站</source>
            <comment>1142</comment>
            <translation>Duplex home floor</translation>
        </message>
        <message>
            <source>并联模式：0-单梯或并联主梯；1-并联副梯；2-群控；</source>
            <comment>1143</comment>
            <translation>Duplex mode: 0 simplex or duplex master; 1 duplex slave; 2 group control</translation>
        </message>
        <message>
            <source>驱动模式：0-变频数字量给定；1-无效；2-双速；3-Berlinger；4-GMV；5-homelift；6-变频数字量给定，换速开关减速模式；</source>
            <comment>1144</comment>
            <translation>Drive mode: 0 VVVF digital reference; 1 unused; 2 two-speed; 3 Berlinger; 4 GMV; 5 homelift; 6 VVVF digital reference with slowdown by switch</translation>
        </message>
        <message>
            <source>X0-X15输入点的常开或常闭设置</source>
            <comment>1145</comment>
            <translation>Inputs X0-X15 normally open or closed</translation>
        </message>
        <message>
            <source>X16-X31输入点的常开或常闭设置</source>
            <comment>1146</comment>
            <translation>Inputs X16-X31 normally open or closed</translation>
        </message>
        <message>
            <source>TX0-TX15输入点的常开或常闭设置</source>
            <comment>1147</comment>
            <translation>Inputs TX0-TX15 normally open or closed</translation>
        </message>
        <message>
            <source>TX16-TX31输入点的常开或常闭设置</source>
            <comment>1148</comment>
            <translation>Inputs TX16-TX31 normally open or closed</translation>
        </message>
        <message>
            <source>设定1-15层是否可停靠</source>
            <comment>1149</comment>
            <translation>Served floors 1-15</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1150</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1151</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>数字量时设置变频器的类型代码：0-YASKAWA,CT,FUJI,CT MENTOR II;1-SIMENS;2-KEB;3-MICO;4-SEIE;</source>
            <comment>1152</comment>
            <translation>Drive type code for digital reference: 0 YASKAWA, CT, FUJI, CT MENTOR II; 1 SIMENS; 2 KEB; 3 MICO; 4 SEIE</translation>
        </message>
        <message>
            <source>自动运行间隔</source>
            <comment>1153</comment>
            <translation>Automatic run interval</translation>
        </message>
        <message>
            <source>自动运行次数</source>
            <comment>1154</comment>
            <translation>Number of automatic test runs</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1155</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>抱闸开关触点检测时间</source>
            <comment>1156</comment>
            <translation>Brake switch contact check time</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1157</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1158</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1159</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1160</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1161</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>KEB变频器配电动机：0-否；1-是</source>
            <comment>1162</comment>
            <translation>KEB drive with its motor: 0 no; 1 yes</translation>
        </message>
        <message>
            <source>司机状态时蜂鸣和按钮灯模式：0-无蜂鸣无闪烁；1-有蜂鸣无闪烁；2-无蜂鸣有闪烁；3-有蜂鸣有闪烁；</source>
            <comment>1163</comment>
            <translation>Buzzer and button lamps in attendant mode: 0 no buzzer, no flashing; 1 buzzer, no flashing; 2 no buzzer, flashing; 3 buzzer and flashing</translation>
        </message>
        <message>
            <source>串行通信本机地址</source>
            <comment>1164</comment>
            <translation>Serial station address</translation>
        </message>
        <message>
            <source>单层减速距离，仅变频用</source>
            <comment>1165</comment>
            <translation>One-floor slowdown distance (VVVF only)</translation>
        </message>
        <message>
            <source>双层减速距离，仅变频用</source>
            <comment>1166</comment>
            <translation>Two-floor slowdown distance (VVVF only)</translation>
        </message>
        <message>
            <source>三层减速距离，仅变频用</source>
            <comment>1167</comment>
            <translation>Three-floor slowdown distance (VVVF only)</translation>
        </message>
        <message>
            <source>再平层运行时停车时间，仅变频用</source>
            <comment>1168</comment>
            <translation>Stop time in re-levelling (VVVF only)</translation>
        </message>
        <message>
            <source>开通返基站功能：0-无效；1-有效；</source>
            <comment>1169</comment>
            <translation>Return home function: 0 off; 1 on</translation>
        </message>
        <message>
            <source>1-15层前开门允许（对应实层）</source>
            <comment>1170</comment>
            <translation>Front door allowed, floors 1-15 (real floors)</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1171</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1172</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>1-15层后开门允许（对应实层）</source>
            <comment>1173</comment>
            <translation>Rear door allowed, floors 1-15 (real floors)</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1174</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1175</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1176</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1177</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>开始速度指令给出延时时间，仅变频用</source>
            <comment>1178</comment>
            <translation>Delay before the start speed command (VVVF only)</translation>
        </message>
        <message>
            <source>前后门选择开关</source>
            <comment>1179</comment>
            <translation>Front/rear door selector switch</translation>
        </message>
        <message>
            <source>调速检测器检测：0-不检测；1-检测；</source>
            <comment>1180</comment>
            <translation>Drive monitor check: 0 off; 1 on</translation>
        </message>
        <message>
            <source>显示模式：0-七段码显示；1-BCD码显示；2-格雷码显示；3-二进制显示；</source>
            <comment>1181</comment>
            <translation>Display mode: 0 seven-segment; 1 BCD; 2 Gray code; 3 binary</translation>
        </message>
        <message>
            <source>防打滑运行时间</source>
            <comment>1182</comment>
            <translation>Anti-slip run time</translation>
        </message>
        <message>
            <source>强行多段速设置：0-没有；1-2段速；2-3段速；3-4段速；</source>
            <comment>1183</comment>
            <translation>Forced multi-speed: 0 none; 1 two steps; 2 three steps; 3 four steps</translation>
        </message>
        <message>
            <source>检修时能都电动门：0-不能；1-能；</source>
            <comment>1184</comment>
            <translation>Power door operation in inspection: 0 no; 1 yes</translation>
        </message>
        <message>
            <source>1楼显示</source>
            <comment>1185</comment>
            <translation>Floor 1 display</translation>
        </message>
        <message>
            <source>2楼显示</source>
            <comment>1186</comment>
            <translation>Floor 2 display</translation>
        </message>
        <message>
            <source>3楼显示</source>
            <comment>1187</comment>
            <translation>Floor 3 display</translation>
        </message>
        <message>
            <source>4楼显示</source>
            <comment>1188</comment>
            <translation>Floor 4 display</translation>
        </message>
        <message>
            <source>5楼显示</source>
            <comment>1189</comment>
            <translation>Floor 5 display</translation>
        </message>
        <message>
            <source>6楼显示</source>
            <comment>1190</comment>
            <translation>Floor 6 display</translation>
        </message>
        <message>
            <source>7楼显示</source>
            <comment>1191</comment>
            <translation>Floor 7 display</translation>
        </message>
        <message>
            <source>8楼显示</source>
            <comment>1192</comment>
            <translation>Floor 8 display</translation>
        </message>
        <message>
            <source>9楼显示</source>
            <comment>1193</comment>
            <translation>Floor 9 display</translation>
        </message>
        <message>
            <source>10楼显示</source>
            <comment>1194</comment>
            <translation>Floor 10 display</translation>
        </message>
        <message>
            <source>11楼显示</source>
            <comment>1195</comment>
            <translation>Floor 11 display</translation>
        </message>
        <message>
            <source>12楼显示</source>
            <comment>1196</comment>
            <translation>Floor 12 display</translation>
        </message>
        <message>
            <source>13楼显示</source>
            <comment>1197</comment>
            <translation>Floor 13 display</translation>
        </message>
        <message>
            <source>14楼显示</source>
            <comment>1198</comment>
            <translation>Floor 14 display</translation>
        </message>
        <message>
            <source>15楼显示</source>
            <comment>1199</comment>
            <translation>Floor 15 display</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1200</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1201</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1202</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1203</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1204</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1205</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1206</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1207</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1208</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1209</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1210</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1211</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1212</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1213</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1214</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1215</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1216</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1217</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1218</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1219</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1220</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1221</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1222</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1223</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1224</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1225</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1226</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1227</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1228</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1229</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1230</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1231</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1232</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>反向能否消指令：0-不能；1-能；</source>
            <comment>1233</comment>
            <translation>Cancel car calls on reversal: 0 no; 1 yes</translation>
        </message>
        <message>
            <source>复位命令：11-参数复位；22-故障码复位；33-运行次数复位；</source>
            <comment>1234</comment>
            <translation>Reset command: 11 parameters; 22 fault codes; 33 run count</translation>
        </message>
        <message>
            <source>连续多少时间关门不能关到位就反向开门的设定值</source>
            <comment>1235</comment>
            <translation>Time after which a door that does not close reopens</translation>
        </message>
        <message>
            <source>连续多少时间开门不能开到位就反向关门的设定值</source>
            <comment>1236</comment>
            <translation>Time after which a door that does not open closes again</translation>
        </message>
        <message>
            <source>强迫关门或保持开门按钮过后的开门保持时间设定值</source>
            <comment>1237</comment>
            <translation>Door hold time after the forced close or door hold button</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1238</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>偏置假层数</source>
            <comment>1239</comment>
            <translation>Offset of false floors</translation>
        </message>
        <message>
            <source>防盗乱指令数</source>
            <comment>1240</comment>
            <translation>Anti-nuisance car call count</translation>
        </message>
        <message>
            <source>开通强迫关门功能：0-不开通；1-开通</source>
            <comment>1241</comment>
            <translation>Forced door close function: 0 off; 1 on</translation>
        </message>
        <message>
            <source>停车去方向延时</source>
            <comment>1242</comment>
            <translation>Direction clear delay after stopping</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1243</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1244</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>两平层开关间距离</source>
            <comment>1245</comment>
            <translation>Distance between the two levelling switches</translation>
        </message>
        <message>
            <source>短层减速距离</source>
            <comment>1246</comment>
            <translation>Short floor slowdown distance</translation>
        </message>
        <message>
            <source>平层插板长度</source>
            <comment>1247</comment>
            <translation>Levelling vane length</translation>
        </message>
        <message>
            <source>开关门模式：0-标准模式；1-自动时，开关门自保；2-自动时，关门自保；3-自动时，开门自保；4-运行时，关门自保；</source>
            <comment>1248</comment>
            <translation>Door mode: 0 standard; 1 automatic, open and close latched; 2 automatic, close latched; 3 automatic, open latched; 4 running, close latched</translation>
        </message>
        <message>
            <source>开通提前开门和开门再平层功能：0-都没有；1-有提前开门；2-有开门再平层；3-两个功能都开通；</source>
            <comment>1249</comment>
            <translation>Advance door opening and re-levelling with doors open: 0 neither; 1 advance opening; 2 re-levelling with doors open; 3 both</translation>
        </message>
        <message>
            <source>门区开关模式：0-没有门区开关独立（门区信号参照平层开关）；1-前门门区开关独立；2-后门门区开关门独立；3-前后门门区开关都独立；</source>
            <comment>1250</comment>
            <translation>Door zone switches: 0 none (door zone from the levelling switches); 1 front door zone switch; 2 rear door zone switch; 3 front and rear door zone switches</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1251</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1252</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1253</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>1-15楼真层向量</source>
            <comment>1254</comment>
            <translation>Real floor vector, floors 1-15</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1255</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1256</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1257</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1258</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>备用</source>
            <comment>1259</comment>
            <translation>Spare</translation>
        </message>
        <message>
            <source>电梯ID号1</source>
            <comment>1260</comment>
            <translation>Elevator ID 1</translation>
        </message>
        <message>
            <source>电梯ID号2</source>
            <comment>1261</comment>
            <translation>Elevator ID 2</translation>
        </message>
        <message>
            <source>电梯ID号3</source>
            <comment>1262</comment>
            <translation>Elevator ID 3</translation>
        </message>
        <message>
            <source>电梯ID号4</source>
            <comment>1263</comment>
            <translation>Elevator ID 4</translation>
        </message>
        <message>
            <source>电梯ID号5</source>
            <comment>1264</comment>
            <translation>Elevator ID 5</translation>
        </message>
        <message>
            <source>电话号码1</source>
            <comment>1265</comment>
            <translation>Telephone number 1</translation>
        </message>
        <message>
            <source>电话号码2</source>
            <comment>1266</comment>
            <translation>Telephone number 2</translation>
        </message>
        <message>
            <source>电话号码3</source>
            <comment>1267</comment>
            <translation>Telephone number 3</translation>
        </message>
        <message>
            <source>电话号码4</source>
            <comment>1268</comment>
            <translation>Telephone number 4</translation>
        </message>
        <message>
            <source>电话号码5</source>
            <comment>1269</comment>
            <translation>Telephone number 5</translation>
        </message>
        <message>
            <source>电话号码6</source>
            <comment>1270</comment>
            <translation>Telephone number 6</translation>
        </message>
        <message>
            <source>电话号码7</source>
            <comment>1271</comment>
            <translation>Telephone number 7</translation>
        </message>
        <message>
            <source>自动关风扇，照明延迟时间</source>
            <comment>1272</comment>
            <translation>Delay before fan and light switch off</translation>
        </message>
    </context>
    <context>
        <name>TrafficTexts</name>
        <message>
            <source>(无应答)</source>
            <translation>(no reply)</translation>
        </message>
        <message>
            <source>发送</source>
            <translation>Sent</translation>
        </message>
        <message>
            <source>接收</source>
            <translation>Received</translation>
        </message>
        <message>
            <source>正确</source>
            <translation>Good</translation>
        </message>
        <message>
            <source>错误</source>
            <translation>Bad</translation>
        </message>
    </context>
    <context>
        <name>zevido::CBitsDlg</name>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>修改参数</source>
            <translation>Change Parameter</translation>
        </message>
    </context>
    <context>
        <name>zevido::CClockDlg</name>
        <message>
            <source>年</source>
            <translation>Year</translation>
        </message>
        <message>
            <source>月</source>
            <translation>Month</translation>
        </message>
        <message>
            <source>日</source>
            <translation>Day</translation>
        </message>
        <message>
            <source>时</source>
            <translation>Hour</translation>
        </message>
        <message>
            <source>分</source>
            <translation>Minute</translation>
        </message>
        <message>
            <source>秒</source>
            <translation>Second</translation>
        </message>
        <message>
            <source>设置时钟</source>
            <translation>Set Clock</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>请输入 0 到 %1 之间的整数。</source>
            <translation>Enter a whole number from 0 to %1.</translation>
        </message>
        <message>
            <source>请输入一个非负整数。</source>
            <translation>Enter a whole number, 0 or more.</translation>
        </message>
    </context>
    <context>
        <name>zevido::CComPort</name>
        <message>
            <source>没有这个串口</source>
            <translation>No such serial port</translation>
        </message>
        <message>
            <source>串口错误,请检查！</source>
            <translation>Serial port error, please check!</translation>
        </message>
        <message>
            <source>串口 %1 已断开，请检查连接后在串口设置中重新打开</source>
            <translation>Serial port %1 was disconnected: check the connection, then open it again in the port settings</translation>
        </message>
        <message>
            <source>网络端口 %1 已断开：%2</source>
            <translation>Network port %1 was disconnected: %2</translation>
        </message>
    </context>
    <context>
        <name>zevido::CComSetDlg</name>
        <message>
            <source>不能打开的串口：</source>
            <translation>Ports that do not open:</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>串口及专用码设置</source>
            <translation>Port and Special Code Settings</translation>
        </message>
        <message>
            <source>串口设置</source>
            <translation>Serial port</translation>
        </message>
        <message>
            <source>端口：</source>
            <translation>Port:</translation>
        </message>
        <message>
            <source>电梯波特率：</source>
            <translation>Elevator baud rate:</translation>
        </message>
        <message>
            <source>门机波特率：</source>
            <translation>Door machine baud rate:</translation>
        </message>
        <message>
            <source>数据位：</source>
            <translation>Data bits:</translation>
        </message>
        <message>
            <source>停止位：</source>
            <translation>Stop bits:</translation>
        </message>
        <message>
            <source>校验位：</source>
            <translation>Parity:</translation>
        </message>
        <message>
            <source>专用码</source>
            <translation>Special code</translation>
        </message>
        <message>
            <source>专用码：</source>
            <translation>Special code:</translation>
        </message>
        <message>
            <source>无</source>
            <translation>None</translation>
        </message>
        <message>
            <source>奇</source>
            <translation>Odd</translation>
        </message>
        <message>
            <source>偶</source>
            <translation>Even</translation>
        </message>
        <message>
            <source>没有可用的串口，请检查串口连接后再试</source>
            <translation>No serial port available: check the connection and try again</translation>
        </message>
        <message>
            <source>专用码必须是一个英文字符</source>
            <translation>The special code must be one ASCII character</translation>
        </message>
        <message>
            <source>请重新启动程序，方能生效</source>
            <translation>Restart the program for the settings to take effect</translation>
        </message>
        <message>
            <source>串口初始化失败，请重新设置</source>
            <translation>Serial port initialisation failed, please set it up again</translation>
        </message>
        <message>
            <source>快速通讯</source>
            <translation>Fast line</translation>
        </message>
        <message>
            <source>收到完整的应答后立即继续，不等满固定的等待时间（复位和IC卡的等待不变）</source>
            <translation>Go on as soon as a whole reply is in instead of waiting the full fixed time (the waits of resets and IC cards stay)</translation>
        </message>
        <message>
            <source>请填写网络端口的主机名或 IP 地址</source>
            <translation>Enter the host name or IP address of the network port</translation>
        </message>
        <message>
            <source>COM1 到 COM14 都已有设备，网络端口没有空闲的端口号</source>
            <translation>COM1 to COM14 all have a device: no port number is free for the network port</translation>
        </message>
        <message>
            <source>共享历史…</source>
            <translation>Shared history…</translation>
        </message>
    </context>
    <context>
        <name>zevido::CCompareDlg</name>
        <message>
            <source>只看不同</source>
            <translation>Differences only</translation>
        </message>
        <message>
            <source>参数对比</source>
            <translation>Compare Parameters</translation>
        </message>
        <message>
            <source>编号</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>说明</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>控制器</source>
            <translation>Controller</translation>
        </message>
        <message>
            <source>写入选中</source>
            <translation>Write Ticked</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>%1 个参数不同</source>
            <translation>%1 parameters differ</translation>
        </message>
        <message>
            <source>请先勾选要写入的参数</source>
            <translation>Tick the parameters to write first</translation>
        </message>
        <message>
            <source>写入选中的参数</source>
            <translation>Writing the ticked parameters</translation>
        </message>
        <message>
            <source>已写入并确认：%1</source>
            <translation>Written and confirmed: %1</translation>
        </message>
        <message>
            <source>、</source>
            <translation>, </translation>
        </message>
        <message>
            <source>未能确认：%1</source>
            <translation>Not confirmed: %1</translation>
        </message>
        <message>
            <source>已取消，%1 个参数未写入</source>
            <translation>Cancelled, %1 parameters not written</translation>
        </message>
    </context>
    <context>
        <name>zevido::CDataList</name>
        <message>
            <source>编号</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>故障码</source>
            <translation>Fault Code</translation>
        </message>
        <message>
            <source>楼层</source>
            <translation>Floor</translation>
        </message>
        <message>
            <source>时间</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>说明</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>井道数据</source>
            <translation>Shaft Datum</translation>
        </message>
    </context>
    <context>
        <name>zevido::CDispCodeDlg</name>
        <message>
            <source>请从列表中选择显示代码</source>
            <translation>Choose a display code from the list</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>楼层显示代码</source>
            <translation>Floor Display Code</translation>
        </message>
    </context>
    <context>
        <name>zevido::CExportDlg</name>
        <message>
            <source>CSV 表格（参数列表）</source>
            <translation>CSV table (the parameter list)</translation>
        </message>
        <message>
            <source>PDF 调试记录（可打印、签字）</source>
            <translation>PDF commissioning record (to print and sign)</translation>
        </message>
        <message>
            <source>调试记录</source>
            <translation>Commissioning record</translation>
        </message>
        <message>
            <source>导出参数</source>
            <translation>Export Parameters</translation>
        </message>
        <message>
            <source>格式</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>工程名称：</source>
            <translation>Site:</translation>
        </message>
        <message>
            <source>电梯编号：</source>
            <translation>Elevator ID:</translation>
        </message>
        <message>
            <source>调试人员：</source>
            <translation>Engineer:</translation>
        </message>
        <message>
            <source>程序名称：</source>
            <translation>Program:</translation>
        </message>
        <message>
            <source>主板类型：</source>
            <translation>Board type:</translation>
        </message>
        <message>
            <source>参数组：</source>
            <translation>Parameter set:</translation>
        </message>
        <message>
            <source>日期：</source>
            <translation>Date:</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>zevido::CFloorLockDlg</name>
        <message>
            <source>开通时间段封锁功能</source>
            <translation>Time-period floor lock on</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>时间段楼层封锁功能设置</source>
            <translation>Time-Period Floor Lock</translation>
        </message>
        <message>
            <source>楼层</source>
            <translation>Floor</translation>
        </message>
        <message>
            <source>起始时间</source>
            <translation>Start Time</translation>
        </message>
        <message>
            <source>终止时间</source>
            <translation>End Time</translation>
        </message>
        <message>
            <source>通讯失败，请刷新!</source>
            <translation>Communication failed, please refresh!</translation>
        </message>
        <message>
            <source>这些楼层的时段未能读出：%1。它们只在修改后写入。</source>
            <translation>The periods of these floors could not be read: %1. They are written only once edited.</translation>
        </message>
    </context>
    <context>
        <name>zevido::CICDlg</name>
        <message>
            <source>有效</source>
            <translation>Valid</translation>
        </message>
        <message>
            <source>无效</source>
            <translation>Invalid</translation>
        </message>
        <message>
            <source>初始化</source>
            <translation>Initialise</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>IC卡设置</source>
            <translation>IC Card</translation>
        </message>
        <message>
            <source>授权卡号：</source>
            <translation>Card number:</translation>
        </message>
        <message>
            <source>修改成功</source>
            <translation>Changed</translation>
        </message>
        <message>
            <source>初始化将授权全部IC卡（1至%1号），确定吗？</source>
            <translation>Initialising authorises every IC card (1 to %1). Go ahead?</translation>
        </message>
        <message>
            <source>IC卡初始化</source>
            <translation>IC card initialisation</translation>
        </message>
        <message>
            <source>，剩余约 %1 分 %2 秒</source>
            <translation>, about %1 min %2 s left</translation>
        </message>
        <message>
            <source>卡 %1 / %2%3</source>
            <translation>Card %1 / %2%3</translation>
        </message>
        <message>
            <source>初始化成功！</source>
            <translation>Initialisation done!</translation>
        </message>
        <message>
            <source>卡号必须是 %1 到 %2 之间的整数</source>
            <translation>The card number must be a whole number from %1 to %2</translation>
        </message>
        <message>
            <source>卡 %1 修改失败：控制器没有确认。请检查连接后再试。</source>
            <translation>Card %1 was not changed: the controller did not confirm. Check the connection and try again.</translation>
        </message>
        <message>
            <source>初始化已取消：还没有授权任何卡。</source>
            <translation>Initialisation cancelled: no card was authorised yet.</translation>
        </message>
        <message>
            <source>初始化已取消：已授权 %1 张卡（%2 至 %3 号）。</source>
            <translation>Initialisation cancelled: %1 cards authorised (%2 to %3).</translation>
        </message>
        <message>
            <source>卡 %1 授权失败：控制器没有确认。已授权 %2 张卡。</source>
            <translation>Card %1 was not authorised: the controller did not confirm. %2 cards are authorised.</translation>
        </message>
    </context>
    <context>
        <name>zevido::CLinkNotice</name>
        <message>
            <source>未选择串口</source>
            <translation>No port chosen</translation>
        </message>
        <message>
            <source>请用“串口及专用码设置”选择控制器所在的串口</source>
            <translation>Choose the controller&apos;s port in “Port Settings”</translation>
        </message>
        <message>
            <source>串口设备已断开：%1</source>
            <translation>The serial device went away: %1</translation>
        </message>
        <message>
            <source>请检查 USB 线或串口线的连接</source>
            <translation>Check the USB or serial cable</translation>
        </message>
        <message>
            <source>COM%1 没有串口设备</source>
            <translation>COM%1 has no serial device</translation>
        </message>
        <message>
            <source>请检查串口连接，或用“串口及专用码设置”选择其他串口</source>
            <translation>Check the serial connection, or choose another port in “Port Settings”</translation>
        </message>
        <message>
            <source>串口设备不存在：%1</source>
            <translation>No such serial device: %1</translation>
        </message>
        <message>
            <source>%1 未打开</source>
            <translation>%1 is not open</translation>
        </message>
        <message>
            <source>请检查串口连接</source>
            <translation>Check the serial connection</translation>
        </message>
        <message>
            <source>（无）</source>
            <translation>(none)</translation>
        </message>
        <message>
            <source>控制器无应答</source>
            <translation>The controller does not answer</translation>
        </message>
        <message>
            <source>%1，%2 波特，专用码 %3：请检查接线、波特率和专用码是否与控制器一致</source>
            <translation>%1, %2 baud, special code %3: check the wiring, and that the baud rate and special code match the controller</translation>
        </message>
    </context>
    <context>
        <name>zevido::CLoadNotice</name>
        <message>
            <source>读取已停止：列表不完整</source>
            <translation>Reading stopped: the list is incomplete</translation>
        </message>
        <message>
            <source>控制器停止应答</source>
            <translation>the controller stopped answering</translation>
        </message>
        <message>
            <source>应答校验错误</source>
            <translation>replies failed their checks</translation>
        </message>
        <message>
            <source>无应答</source>
            <translation>no answer</translation>
        </message>
        <message>
            <source>读取不完整：缺少 %1（%2）</source>
            <translation>Read incomplete: missing %1 (%2)</translation>
        </message>
        <message>
            <source>控制器无应答：%1</source>
            <translation>The controller does not answer: %1</translation>
        </message>
    </context>
    <context>
        <name>zevido::CLoginDlg</name>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>请输入密码</source>
            <translation>Enter the password</translation>
        </message>
        <message>
            <source>通讯失败,请刷新!</source>
            <translation>Communication failed, please refresh!</translation>
        </message>
        <message>
            <source>控制器密码</source>
            <translation>Controller Password</translation>
        </message>
    </context>
    <context>
        <name>zevido::CMainDlg</name>
        <message>
            <source>串口初始化失败，请重新设置</source>
            <translation>Serial port initialisation failed, please set it up again</translation>
        </message>
        <message>
            <source>通讯监视</source>
            <translation>Traffic Monitor</translation>
        </message>
        <message>
            <source>通讯监视 (Ctrl+M)</source>
            <translation>Traffic monitor (Ctrl+M)</translation>
        </message>
        <message>
            <source>故障码: %1</source>
            <translation>Fault code: %1</translation>
        </message>
        <message>
            <source>连接已断开，等待设备…</source>
            <translation>Connection lost, waiting for the device…</translation>
        </message>
        <message>
            <source>已重新连接</source>
            <translation>Reconnected</translation>
        </message>
        <message>
            <source>连接已断开：%1。等待服务器…</source>
            <translation>Connection lost: %1. Waiting for the server…</translation>
        </message>
        <message>
            <source>已重新连接，但应答的是另一台控制器：%1。各页重新读取。</source>
            <translation>Reconnected, but another controller answers: %1. The pages read it afresh.</translation>
        </message>
        <message>
            <source>，</source>
            <translation>; </translation>
        </message>
    </context>
    <context>
        <name>zevido::CNetworkPortBox</name>
        <message>
            <source>串口服务器</source>
            <translation>Serial device server</translation>
        </message>
        <message>
            <source>RFC 2217（程序设定波特率）</source>
            <translation>RFC 2217 (the program sets the baud rate)</translation>
        </message>
        <message>
            <source>TCP（波特率由服务器设定）</source>
            <translation>TCP (the server sets the baud rate)</translation>
        </message>
        <message>
            <source>主机名或 IP 地址</source>
            <translation>Host name or IP address</translation>
        </message>
        <message>
            <source>类型：</source>
            <translation>Kind:</translation>
        </message>
        <message>
            <source>主机：</source>
            <translation>Host:</translation>
        </message>
        <message>
            <source>端口号：</source>
            <translation>Port number:</translation>
        </message>
    </context>
    <context>
        <name>zevido::CParamHistoryDlg</name>
        <message>
            <source>参数历史</source>
            <translation>Parameter History</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>程序名称 %1，电梯编号 %2</source>
            <translation>Program %1, elevator ID %2</translation>
        </message>
        <message>
            <source>正在向共享历史服务器询问其他电脑的记录…</source>
            <translation>Asking the shared history server for the records of other laptops…</translation>
        </message>
        <message>
            <source>下面只列出本机的记录。</source>
            <translation>Only the records of this laptop are listed below.</translation>
        </message>
        <message>
            <source>共享历史服务器已回答：本机已有它的全部记录。</source>
            <translation>The shared history server answered: this laptop has all its records already.</translation>
        </message>
        <message>
            <source>共享历史服务器已回答：另有 %1 条记录只在服务器上。</source>
            <translation>The shared history server answered: %1 more records are only on the server.</translation>
        </message>
        <message>
            <source>还没有这台控制器的记录</source>
            <translation>No records of this controller yet</translation>
        </message>
        <message>
            <source>共 %1 条记录</source>
            <translation>%1 records</translation>
        </message>
    </context>
    <context>
        <name>zevido::CParamList</name>
        <message>
            <source>编号</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>参数</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>说明</source>
            <translation>Description</translation>
        </message>
    </context>
    <context>
        <name>zevido::CPeriodDlg</name>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>楼层时间段设置</source>
            <translation>Floor Time Period</translation>
        </message>
        <message>
            <source>起始时间：</source>
            <translation>Start time:</translation>
        </message>
        <message>
            <source>终止时间：</source>
            <translation>End time:</translation>
        </message>
        <message>
            <source>请输入一个非负整数。</source>
            <translation>Enter a whole number, 0 or more.</translation>
        </message>
        <message>
            <source>请输入 0 到 %1 之间的整数。</source>
            <translation>Enter a whole number from 0 to %1.</translation>
        </message>
    </context>
    <context>
        <name>zevido::CRecorderDlg</name>
        <message>
            <source>记录</source>
            <translation>Recorder</translation>
        </message>
        <message>
            <source>刷新列表</source>
            <translation>Reload list</translation>
        </message>
        <message>
            <source>删除故障记录</source>
            <translation>Delete fault trace</translation>
        </message>
        <message>
            <source>跟随</source>
            <translation>Follow</translation>
        </message>
        <message>
            <source>暂停</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>I/O…</source>
            <translation>I/O…</translation>
        </message>
        <message>
            <source>导出 CSV…</source>
            <translation>Export CSV…</translation>
        </message>
        <message>
            <source>导出 PNG…</source>
            <translation>Export PNG…</translation>
        </message>
        <message>
            <source>设置…</source>
            <translation>Settings…</translation>
        </message>
        <message>
            <source>显示:</source>
            <translation>Show:</translation>
        </message>
        <message>
            <source>实时记录</source>
            <translation>Live recording</translation>
        </message>
        <message>
            <source>故障 %1</source>
            <translation>Fault %1</translation>
        </message>
        <message>
            <source>记录 %1（%2 分钟，%3）</source>
            <translation>Recording %1 (%2 min, %3)</translation>
        </message>
        <message>
            <source>记录不能保存：%1</source>
            <translation>Recordings cannot be kept: %1</translation>
        </message>
        <message>
            <source>未在记录：串口未打开</source>
            <translation>Not recording: the port is not open</translation>
        </message>
        <message>
            <source>正在记录：%1 个采样，%2 个故障事件</source>
            <translation>Recording: %1 samples, %2 fault events</translation>
        </message>
        <message>
            <source>程序 %1，电梯编号 %2，%3，开始于 %4</source>
            <translation>Program %1, elevator ID %2, %3, started %4</translation>
        </message>
        <message>
            <source>主板输入(X)</source>
            <translation>Main board inputs (X)</translation>
        </message>
        <message>
            <source>轿厢板输入(TX)</source>
            <translation>Car board inputs (TX)</translation>
        </message>
        <message>
            <source>主板输出(Y)</source>
            <translation>Main board outputs (Y)</translation>
        </message>
        <message>
            <source>轿厢板输出(TY)</source>
            <translation>Car board outputs (TY)</translation>
        </message>
        <message>
            <source>无数据</source>
            <translation>no data</translation>
        </message>
        <message>
            <source>速度 %1 m/s</source>
            <translation>speed %1 m/s</translation>
        </message>
        <message>
            <source>速度 -</source>
            <translation>speed -</translation>
        </message>
        <message>
            <source>楼层 %1</source>
            <translation>floor %1</translation>
        </message>
        <message>
            <source>上行</source>
            <translation>up</translation>
        </message>
        <message>
            <source>下行</source>
            <translation>down</translation>
        </message>
        <message>
            <source>安全回路闭合</source>
            <translation>safety circuit closed</translation>
        </message>
        <message>
            <source>安全回路断开</source>
            <translation>safety circuit open</translation>
        </message>
        <message>
            <source>导出 CSV</source>
            <translation>Export CSV</translation>
        </message>
        <message>
            <source>CSV 文件 (*.csv)</source>
            <translation>CSV files (*.csv)</translation>
        </message>
        <message>
            <source>无法写入 %1</source>
            <translation>Cannot write %1</translation>
        </message>
        <message>
            <source>导出 PNG</source>
            <translation>Export PNG</translation>
        </message>
        <message>
            <source>PNG 图像 (*.png)</source>
            <translation>PNG images (*.png)</translation>
        </message>
        <message>
            <source>删除这条故障记录？其记录数据随后按保留期限删除。</source>
            <translation>Delete this fault trace? Its recording then goes by the retention limits.</translation>
        </message>
        <message>
            <source>设置无法保存</source>
            <translation>The settings cannot be kept</translation>
        </message>
    </context>
    <context>
        <name>zevido::CRecorderPlot</name>
        <message>
            <source>运行</source>
            <translation>Run</translation>
        </message>
        <message>
            <source>故障</source>
            <translation>Fault</translation>
        </message>
        <message>
            <source>门</source>
            <translation>Door</translation>
        </message>
        <message>
            <source>门锁</source>
            <translation>Door lock</translation>
        </message>
        <message>
            <source>安全回路</source>
            <translation>Safety circuit</translation>
        </message>
        <message>
            <source>速度 (m/s)</source>
            <translation>Speed (m/s)</translation>
        </message>
        <message>
            <source>楼层</source>
            <translation>Floor</translation>
        </message>
        <message>
            <source>速度</source>
            <translation>Speed</translation>
        </message>
    </context>
    <context>
        <name>zevido::CRecorderSettingsDlg</name>
        <message>
            <source>记录设置</source>
            <translation>Recorder settings</translation>
        </message>
        <message>
            <source> 天</source>
            <translation> days</translation>
        </message>
        <message>
            <source> MB</source>
            <translation> MB</translation>
        </message>
        <message>
            <source> 秒</source>
            <translation> s</translation>
        </message>
        <message>
            <source>保留记录:</source>
            <translation>Keep recordings:</translation>
        </message>
        <message>
            <source>最多占用:</source>
            <translation>At most:</translation>
        </message>
        <message>
            <source>故障前记录:</source>
            <translation>Trace before the fault:</translation>
        </message>
        <message>
            <source>故障后记录:</source>
            <translation>Trace after the fault:</translation>
        </message>
    </context>
    <context>
        <name>zevido::CSharedHistoryDlg</name>
        <message>
            <source>共享历史</source>
            <translation>Shared history</translation>
        </message>
        <message>
            <source>留空：使用 ~/.pgpass 或已保存的密码</source>
            <translation>Empty: ~/.pgpass or the kept password</translation>
        </message>
        <message>
            <source>密码保存在系统密钥环中，不写入设置文件。</source>
            <translation>The password is kept in the system&apos;s keyring, never in the settings file.</translation>
        </message>
        <message>
            <source>本程序不能保存密码：请写入 ~/.pgpass，或每次启动后在此输入。</source>
            <translation>This program cannot keep the password: put it in ~/.pgpass, or enter it here after each start.</translation>
        </message>
        <message>
            <source>服务器地址：</source>
            <translation>Server address:</translation>
        </message>
        <message>
            <source>工程师姓名：</source>
            <translation>Engineer&apos;s name:</translation>
        </message>
        <message>
            <source>密码：</source>
            <translation>Password:</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>同一台电梯的读取和写入记录，全组工程师共享：</source>
            <translation>Every engineer of the team sees each elevator&apos;s reads and writes:</translation>
        </message>
        <message>
            <source>请输入工程师姓名：每条共享记录都注明是谁做的</source>
            <translation>Enter the engineer&apos;s name: every shared record says who made it</translation>
        </message>
        <message>
            <source>。本次运行使用这个密码；要长期使用，请写入 ~/.pgpass。</source>
            <translation>. This run uses the password; to keep it, put it in ~/.pgpass.</translation>
        </message>
    </context>
    <context>
        <name>zevido::CSnapshotChooserDlg</name>
        <message>
            <source>对比…</source>
            <translation>Compare…</translation>
        </message>
        <message>
            <source>电梯编号</source>
            <translation>Elevator ID</translation>
        </message>
        <message>
            <source>读取时间</source>
            <translation>Read at</translation>
        </message>
        <message>
            <source>程序名称</source>
            <translation>Program</translation>
        </message>
        <message>
            <source>参数</source>
            <translation>Parameters</translation>
        </message>
        <message>
            <source>对比</source>
            <translation>Compare</translation>
        </message>
        <message>
            <source>参数文件…</source>
            <translation>Parameter File…</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>参数历史中没有记录</source>
            <translation>The parameter history holds no reads</translation>
        </message>
        <message>
            <source>选择一次读取记录：</source>
            <translation>Choose a read:</translation>
        </message>
        <message>
            <source>工程师</source>
            <translation>Engineer</translation>
        </message>
        <message>
            <source>电脑</source>
            <translation>Laptop</translation>
        </message>
        <message>
            <source>共享历史：%1 在 %2 上读取</source>
            <translation>Shared history: read by %1 on %2</translation>
        </message>
    </context>
    <context>
        <name>zevido::CTrafficMonitorDlg</name>
        <message>
            <source>暂停</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>清除</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>通讯监视</source>
            <translation>Traffic Monitor</translation>
        </message>
        <message>
            <source>全部类别</source>
            <translation>All classes</translation>
        </message>
        <message>
            <source>全部命令</source>
            <translation>All commands</translation>
        </message>
        <message>
            <source>快速通讯：开</source>
            <translation>Fast line: on</translation>
        </message>
        <message>
            <source>快速通讯：关</source>
            <translation>Fast line: off</translation>
        </message>
        <message>
            <source>%1 帧</source>
            <translation>%1 frames</translation>
        </message>
        <message>
            <source>继续</source>
            <translation>Resume</translation>
        </message>
        <message>
            <source>0 帧</source>
            <translation>0 frames</translation>
        </message>
        <message>
            <source>文本文件 (*.txt)</source>
            <translation>Text files (*.txt)</translation>
        </message>
        <message>
            <source>无法写入文件 %1</source>
            <translation>Cannot write the file %1</translation>
        </message>
        <message>
            <source>网络往返：%1 ms</source>
            <translation>Network round trip: %1 ms</translation>
        </message>
    </context>
    <context>
        <name>zevido::CValueDlg</name>
        <message>
            <source>请输入-32768到65535之间的整数</source>
            <translation>Enter a whole number from -32768 to 65535</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>修改参数</source>
            <translation>Change Parameter</translation>
        </message>
    </context>
    <context>
        <name>zevido::ControllerIdentity</name>
        <message>
            <source>程序名称</source>
            <translation>program</translation>
        </message>
        <message>
            <source>主板类型</source>
            <translation>board type</translation>
        </message>
        <message>
            <source>电梯ID</source>
            <translation>elevator ID</translation>
        </message>
        <message>
            <source>%1 %2（原为 %3）</source>
            <translation>%1 %2 (was %3)</translation>
        </message>
    </context>
    <context>
        <name>zevido::Exchange</name>
        <message>
            <source>通讯失败,请刷新!</source>
            <translation>Communication failed, please refresh!</translation>
        </message>
    </context>
    <context>
        <name>zevido::FixedLine</name>
        <message>
            <source>%1 的线路由服务器设定，程序不能改变波特率：需要 %2 波特时请在服务器上设置，或改用 rfc2217://</source>
            <translation>The line of %1 is set by its server and the program cannot change its baud rate: for %2 baud set it on the server, or use rfc2217://</translation>
        </message>
    </context>
    <context>
        <name>zevido::NetworkTransport</name>
        <message>
            <source>找不到服务器 %1：主机名无法解析，请检查名称和网络</source>
            <translation>Server %1 not found: the host name does not resolve; check the name and the network</translation>
        </message>
        <message>
            <source>服务器 %1 拒绝连接：串口服务器程序没有运行，或端口号不对</source>
            <translation>Server %1 refused the connection: the serial server program is not running, or the port number is wrong</translation>
        </message>
        <message>
            <source>无法连接服务器 %1：网络不通，或服务器没有开机</source>
            <translation>Cannot reach server %1: the network is down, or the server is switched off</translation>
        </message>
        <message>
            <source>服务器 %1 正被另一个用户使用，请稍后再试</source>
            <translation>Server %1 is in use by another user; try again later</translation>
        </message>
        <message>
            <source>服务器 %1 关闭了连接</source>
            <translation>Server %1 closed the connection</translation>
        </message>
        <message>
            <source>网络地址 %1 无效：应为 rfc2217://主机:端口 或 tcp://主机:端口</source>
            <translation>Network address %1 is not valid: it must be rfc2217://HOST:PORT or tcp://HOST:PORT</translation>
        </message>
        <message>
            <source>与服务器 %1 的网络连接中断（%2）</source>
            <translation>The network connection to server %1 broke (%2)</translation>
        </message>
    </context>
    <context>
        <name>zevido::PageCaptions</name>
        <message>
            <source>电梯状态</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>一般参数</source>
            <translation>General</translation>
        </message>
        <message>
            <source>井道数据</source>
            <translation>Shaft</translation>
        </message>
        <message>
            <source>I/O状态</source>
            <translation>I/O</translation>
        </message>
        <message>
            <source>故障代码</source>
            <translation>Faults</translation>
        </message>
        <message>
            <source>电梯参数</source>
            <translation>Parameters</translation>
        </message>
        <message>
            <source>常用参数</source>
            <translation>Common</translation>
        </message>
        <message>
            <source>门机参数</source>
            <translation>Door Machine</translation>
        </message>
    </context>
    <context>
        <name>zevido::ParamEditing</name>
        <message>
            <source>请在一般参数中修改电话号码</source>
            <translation>Change the telephone number on the General page</translation>
        </message>
        <message>
            <source>通讯失败，请再点击一次!</source>
            <translation>Communication failed, click once more!</translation>
        </message>
    </context>
    <context>
        <name>zevido::ParamFiles</name>
        <message>
            <source>门机参数</source>
            <translation>Door machine parameters</translation>
        </message>
        <message>
            <source>门机参数(*.F)</source>
            <translation>Door machine parameters (*.F)</translation>
        </message>
        <message>
            <source>电梯参数</source>
            <translation>Elevator parameters</translation>
        </message>
        <message>
            <source>电梯参数(*.F)</source>
            <translation>Elevator parameters (*.F)</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>原文件未改动。</source>
            <translation>The original file is unchanged.</translation>
        </message>
        <message>
            <source>文件“%1”是只读的，参数未保存。</source>
            <translation>The file “%1” is read-only; the parameters were not saved. </translation>
        </message>
        <message>
            <source>无法保存文件“%1”：%2。</source>
            <translation>Cannot save the file “%1”: %2. </translation>
        </message>
        <message>
            <source>保存文件“%1”失败：%2。</source>
            <translation>Saving the file “%1” failed: %2. </translation>
        </message>
        <message>
            <source>
文件将只有已读出的 %1 个参数。仍要保存吗？</source>
            <translation>
The file will hold only the %1 parameters that were read. Save anyway?</translation>
        </message>
        <message>
            <source>电梯参数（%1 表）</source>
            <translation>elevator parameters (set %1)</translation>
        </message>
        <message>
            <source>文件“%1”中没有参数。</source>
            <translation>The file “%1” holds no parameters.</translation>
        </message>
        <message>
            <source>文件“%1”有 %2 字节，不是参数文件（一个参数文件约 1 KB）。</source>
            <translation>The file “%1” has %2 bytes: it is no parameter file (a parameter file is about 1 KB).</translation>
        </message>
        <message>
            <source>文件“%1”是文本文件，不是参数文件。</source>
            <translation>The file “%1” is a text file, not a parameter file.</translation>
        </message>
        <message>
            <source>文件“%1”的长度（%2 字节）不是整条记录，文件不完整或不是参数文件。</source>
            <translation>The length of the file “%1” (%2 bytes) is no whole number of records: the file is incomplete or no parameter file.</translation>
        </message>
        <message>
            <source>文件“%1”第 %2 条记录的保留字节不是 0，不是参数文件。</source>
            <translation>Record %2 of the file “%1” has a reserved byte that is not 0: it is no parameter file.</translation>
        </message>
        <message>
            <source>文件“%1”第 %2 条记录再次给出 F%3，不是参数文件。</source>
            <translation>Record %2 of the file “%1” gives F%3 a second time: it is no parameter file.</translation>
        </message>
        <message>
            <source>文件“%1”第 %2 条记录 F%3 排在 F%4 之后，不是参数文件。</source>
            <translation>Record %2 of the file “%1”, F%3, comes after F%4: it is no parameter file.</translation>
        </message>
        <message>
            <source>文件“%1”第 %2 条记录是 F%3，本列表没有这个参数。</source>
            <translation>Record %2 of the file “%1” is F%3, which this list does not have.</translation>
        </message>
        <message>
            <source>是%1的文件</source>
            <translation>a file of the %1</translation>
        </message>
        <message>
            <source>不是任何参数表的完整文件</source>
            <translation>not the whole file of any parameter set</translation>
        </message>
        <message>
            <source>这台门机</source>
            <translation>this door machine</translation>
        </message>
        <message>
            <source>这台控制器</source>
            <translation>this controller</translation>
        </message>
        <message>
            <source>文件“%1”有 %2 个参数，%3；%4有 %5 个参数。</source>
            <translation>The file “%1” has %2 parameters: %3; %4 has %5.</translation>
        </message>
        <message>
            <source>文件“%1”不是参数文件。</source>
            <translation>The file “%1” is no parameter file.</translation>
        </message>
        <message>
            <source>没有发送任何参数。</source>
            <translation>No parameter was sent.</translation>
        </message>
        <message>
            <source>“%1”是文件夹，不是参数文件。</source>
            <translation>“%1” is a folder, not a parameter file.</translation>
        </message>
        <message>
            <source>无法打开文件“%1”：%2。</source>
            <translation>Cannot open the file “%1”: %2.</translation>
        </message>
        <message>
            <source>无法读取文件“%1”：%2。</source>
            <translation>Cannot read the file “%1”: %2.</translation>
        </message>
        <message>
            <source>仍要继续吗？只用到本列表有的参数。</source>
            <translation>Go on anyway? Only the parameters this list has are used.</translation>
        </message>
        <message>
            <source>文件“%1”中没有本列表的参数。</source>
            <translation>The file “%1” holds none of this list&apos;s parameters.</translation>
        </message>
    </context>
    <context>
        <name>zevido::ParamHistory</name>
        <message>
            <source>无法建立参数历史文件夹 %1</source>
            <translation>Cannot create the parameter history folder %1</translation>
        </message>
        <message>
            <source>没有 SQLite 数据库驱动</source>
            <translation>No SQLite database driver</translation>
        </message>
        <message>
            <source>参数历史 %1 无法写入</source>
            <translation>The parameter history %1 cannot be written</translation>
        </message>
        <message>
            <source>参数历史 %1 已损坏</source>
            <translation>The parameter history %1 is damaged</translation>
        </message>
        <message>
            <source>参数历史 %1 来自更新的程序版本</source>
            <translation>The parameter history %1 comes from a newer program version</translation>
        </message>
        <message>
            <source>参数历史 %1 是只读的</source>
            <translation>The parameter history %1 is read-only</translation>
        </message>
        <message>
            <source>参数历史 %1 正被另一个程序使用</source>
            <translation>The parameter history %1 is in use by another program</translation>
        </message>
        <message>
            <source>磁盘已满，参数历史 %1 无法写入</source>
            <translation>The disk is full: the parameter history %1 cannot be written</translation>
        </message>
        <message>
            <source>%1：%2</source>
            <translation>%1: %2</translation>
        </message>
    </context>
    <context>
        <name>zevido::ParamHistoryModel</name>
        <message>
            <source>导入</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>对比</source>
            <translation>Compare</translation>
        </message>
        <message>
            <source>命令行</source>
            <translation>zevido-cli</translation>
        </message>
        <message>
            <source>修改</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>写入</source>
            <translation>Write</translation>
        </message>
        <message>
            <source>读取</source>
            <translation>Read</translation>
        </message>
        <message>
            <source>%1 个参数</source>
            <translation>%1 parameters</translation>
        </message>
        <message>
            <source>本机和服务器</source>
            <translation>Laptop and server</translation>
        </message>
        <message>
            <source>本机</source>
            <translation>This laptop</translation>
        </message>
        <message>
            <source>服务器</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>工程师 %1，电脑 %2</source>
            <translation>Engineer %1, laptop %2</translation>
        </message>
        <message>
            <source>（另一台电脑的记录，来自共享历史）</source>
            <translation> (another laptop&apos;s record, from the shared history)</translation>
        </message>
        <message>
            <source>时间</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>记录</source>
            <translation>Record</translation>
        </message>
        <message>
            <source>参数</source>
            <translation>Parameter</translation>
        </message>
        <message>
            <source>原值</source>
            <translation>Old value</translation>
        </message>
        <message>
            <source>新值</source>
            <translation>New value</translation>
        </message>
        <message>
            <source>来源</source>
            <translation>Source</translation>
        </message>
        <message>
            <source>工程师</source>
            <translation>Engineer</translation>
        </message>
        <message>
            <source>电脑</source>
            <translation>Laptop</translation>
        </message>
        <message>
            <source>保存在</source>
            <translation>Kept on</translation>
        </message>
    </context>
    <context>
        <name>zevido::ParamPageTools</name>
        <message>
            <source>对比…</source>
            <translation>Compare…</translation>
        </message>
        <message>
            <source>导出…</source>
            <translation>Export…</translation>
        </message>
        <message>
            <source>搜索参数</source>
            <translation>Search parameters</translation>
        </message>
        <message>
            <source>本次已写入，原值 %1</source>
            <translation>Written in this session, was %1</translation>
        </message>
        <message>
            <source>与上次读取不同（%1），上次为 %2</source>
            <translation>Differs from the last read (%1), was %2</translation>
        </message>
        <message>
            <source>请先读取参数</source>
            <translation>Read the parameters first</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>File</translation>
        </message>
        <message>
            <source>导出参数</source>
            <translation>Export Parameters</translation>
        </message>
        <message>
            <source>参数</source>
            <translation>Parameter</translation>
        </message>
        <message>
            <source>无法写入 %1：%2</source>
            <translation>Cannot write %1: %2</translation>
        </message>
        <message>
            <source>%1的只是已读出的参数。仍要继续吗？</source>
            <translation>%1 would take only the parameters that were read. Go on anyway?</translation>
        </message>
        <message>
            <source>对比</source>
            <translation>The compare</translation>
        </message>
        <message>
            <source>导出</source>
            <translation>The export</translation>
        </message>
        <message>
            <source>导入</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>PDF 文件 (*.pdf)</source>
            <translation>PDF files (*.pdf)</translation>
        </message>
        <message>
            <source>CSV 文件 (*.csv)</source>
            <translation>CSV files (*.csv)</translation>
        </message>
        <message>
            <source>历史…</source>
            <translation>History…</translation>
        </message>
        <message>
            <source>参数历史已关闭：没有可列出的记录</source>
            <translation>The parameter history is closed: there are no records to list</translation>
        </message>
        <message>
            <source>控制器没有回答程序名称和电梯编号：不知道要列出哪台控制器的历史</source>
            <translation>The controller did not give its program name or elevator ID: there is no telling whose history to list</translation>
        </message>
        <message>
            <source>控制器没有电梯编号，共享历史无法区分这台电梯：只列出本机的记录。</source>
            <translation>The controller has no elevator ID, by which the shared history tells elevators apart: only the records of this laptop are listed.</translation>
        </message>
        <message>
            <source>共享历史地址无效：只列出本机的记录。</source>
            <translation>The shared history address is not valid: only the records of this laptop are listed.</translation>
        </message>
        <message>
            <source>未设置共享历史服务器（“串口及专用码设置”中的“共享历史…”）：只列出本机的记录。</source>
            <translation>No shared history server is set (“Shared history…” in the port settings): only the records of this laptop are listed.</translation>
        </message>
    </context>
    <context>
        <name>zevido::ParamWorkbench</name>
        <message>
            <source>
参数历史已关闭，其余功能照常使用。</source>
            <translation>The parameter history is closed; everything else works as usual.</translation>
        </message>
        <message>
            <source>参数历史</source>
            <translation>Parameter History</translation>
        </message>
        <message>
            <source>共享历史</source>
            <translation>Shared history</translation>
        </message>
        <message>
            <source>共享历史地址 %1 无效：%2。记录只保存在本机。</source>
            <translation>The shared history address %1 is not valid: %2. Records are kept on this laptop only.</translation>
        </message>
    </context>
    <context>
        <name>zevido::PortAccess</name>
        <message>
            <source>进程 %1</source>
            <translation>process %1</translation>
        </message>
        <message>
            <source>进程 %1 %2</source>
            <translation>process %1 %2</translation>
        </message>
        <message>
            <source>串口 %1 已被其他程序占用</source>
            <translation>serial port %1 is held by another program</translation>
        </message>
        <message>
            <source>串口 %1 已被其他程序占用（%2）</source>
            <translation>serial port %1 is held by another program (%2)</translation>
        </message>
        <message>
            <source>，</source>
            <translation>, </translation>
        </message>
        <message>
            <source>；ModemManager 会探测新插入的调制解调器类 USB 设备，请稍候再试，或停止它（sudo systemctl stop ModemManager）</source>
            <translation>; ModemManager probes newly plugged modem-like USB devices: try again in a moment, or stop it (sudo systemctl stop ModemManager)</translation>
        </message>
        <message>
            <source>没有权限打开 %1：请把用户 %2 加入 %3 组（sudo usermod -aG %3 %2），然后重新登录</source>
            <translation>no permission to open %1: add the user %2 to the group %3 (sudo usermod -aG %3 %2), then log in again</translation>
        </message>
        <message>
            <source>串口 %1 无法打开</source>
            <translation>serial port %1 cannot be opened</translation>
        </message>
    </context>
    <context>
        <name>zevido::QtUiServices</name>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>是</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>否</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>zevido::RecordingSession</name>
        <message>
            <source>记录</source>
            <translation>Recorder</translation>
        </message>
        <message>
            <source>记录 (Ctrl+R)</source>
            <translation>Recorder (Ctrl+R)</translation>
        </message>
    </context>
    <context>
        <name>zevido::RecordingStore</name>
        <message>
            <source>记录数据 %1 是只读的</source>
            <translation>The recordings in %1 are read-only</translation>
        </message>
        <message>
            <source>记录数据 %1 正被另一个程序使用</source>
            <translation>The recordings in %1 are in use by another program</translation>
        </message>
        <message>
            <source>磁盘已满，记录数据 %1 无法写入</source>
            <translation>The disk is full: the recordings in %1 cannot be written</translation>
        </message>
        <message>
            <source>记录数据 %1 已损坏</source>
            <translation>The recordings in %1 are damaged</translation>
        </message>
        <message>
            <source>记录数据 %1 无法写入</source>
            <translation>The recordings in %1 cannot be written</translation>
        </message>
        <message>
            <source>无法建立记录数据文件夹 %1</source>
            <translation>Cannot make the folder %1 for the recordings</translation>
        </message>
        <message>
            <source>没有 SQLite 数据库驱动</source>
            <translation>No SQLite database driver</translation>
        </message>
        <message>
            <source>记录数据 %1 来自更新的程序版本</source>
            <translation>The recordings in %1 come from a newer version of the program</translation>
        </message>
        <message>
            <source>%1：%2</source>
            <translation>%1: %2</translation>
        </message>
    </context>
    <context>
        <name>zevido::ReportPdf</name>
        <message>
            <source>电梯参数调试记录</source>
            <translation>Elevator Parameter Commissioning Record</translation>
        </message>
        <message>
            <source>电梯编号</source>
            <translation>Elevator ID</translation>
        </message>
        <message>
            <source>程序名称</source>
            <translation>Program</translation>
        </message>
        <message>
            <source>主板类型</source>
            <translation>Board type</translation>
        </message>
        <message>
            <source>参数组</source>
            <translation>Parameter set</translation>
        </message>
        <message>
            <source>日期</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>参数</source>
            <translation>Parameters</translation>
        </message>
        <message>
            <source>说明</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>故障记录</source>
            <translation>Fault Records</translation>
        </message>
        <message>
            <source>序号</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>故障码</source>
            <translation>Fault Code</translation>
        </message>
        <message>
            <source>楼层</source>
            <translation>Floor</translation>
        </message>
        <message>
            <source>时间</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>无法写入 %1</source>
            <translation>Cannot write %1</translation>
        </message>
        <message>
            <source>维护记录</source>
            <translation>Maintenance record</translation>
        </message>
        <message>
            <source>工程师</source>
            <translation>Engineer</translation>
        </message>
        <message>
            <source>电脑</source>
            <translation>Laptop</translation>
        </message>
        <message>
            <source>原值</source>
            <translation>Old value</translation>
        </message>
        <message>
            <source>新值</source>
            <translation>New value</translation>
        </message>
        <message>
            <source>来源</source>
            <translation>Source</translation>
        </message>
        <message>
            <source>日期：</source>
            <translation>Date:</translation>
        </message>
        <message>
            <source>第 %1 页，共 %2 页</source>
            <translation>Page %1 of %2</translation>
        </message>
        <message>
            <source>工程名称</source>
            <translation>Site</translation>
        </message>
        <message>
            <source>参数个数</source>
            <translation>Number of parameters</translation>
        </message>
        <message>
            <source>调试人员</source>
            <translation>Engineer</translation>
        </message>
        <message>
            <source>故障记录未读取：导出前请先打开“故障代码”页。</source>
            <translation>The fault records were not read: open the “Faults” page before the export.</translation>
        </message>
        <message>
            <source>控制器中没有故障记录。</source>
            <translation>The controller holds no fault records.</translation>
        </message>
        <message>
            <source>调试人员签字：</source>
            <translation>Engineer’s signature:</translation>
        </message>
        <message>
            <source>使用单位签字：</source>
            <translation>Owner’s signature:</translation>
        </message>
        <message>
            <source>故障记录曲线</source>
            <translation>Fault traces</translation>
        </message>
    </context>
    <context>
        <name>zevido::Rfc2217Transport</name>
        <message>
            <source>服务器 %1 不回答 Telnet：它也许是原始 TCP 服务器（tcp://）</source>
            <translation>Server %1 does not answer Telnet: it may be a raw TCP server (tcp://)</translation>
        </message>
        <message>
            <source>服务器 %1 不支持 RFC 2217 的串口设置：请在服务器上启用 telnet(rfc2217)，或改用 tcp://</source>
            <translation>Server %1 does not take the RFC 2217 port settings: enable telnet(rfc2217) on the server, or use tcp://</translation>
        </message>
        <message>
            <source>服务器 %1 没有回答串口设置</source>
            <translation>Server %1 did not answer the port settings</translation>
        </message>
        <message>
            <source>服务器 %1 把波特率设为 %2，而不是 %3</source>
            <translation>Server %1 set the baud rate to %2 instead of %3</translation>
        </message>
        <message>
            <source>服务器 %1 没有接受数据位、校验位或停止位</source>
            <translation>Server %1 did not take the data bits, parity or stop bits</translation>
        </message>
        <message>
            <source>服务器 %1 没有应答：网络中断，或服务器已关机</source>
            <translation>Server %1 does not answer: the network is down, or the server was switched off</translation>
        </message>
    </context>
    <context>
        <name>zevido::SerialGroupNotice</name>
        <message>
            <source>用户 %1 已加入串口设备所属的 %2 组，但本次登录还没有生效：请注销后重新登录。</source>
            <translation>User %1 has been added to the group %2 that owns the serial devices, but this login does not have it yet: log out and log in again.</translation>
        </message>
        <message>
            <source>用户 %1 不在串口设备所属的 %2 组中，打不开串口。请在终端运行 sudo usermod -aG %2 %1 ，然后注销并重新登录。</source>
            <translation>User %1 is not in the group %2 that owns the serial devices, so no port will open. Run sudo usermod -aG %2 %1 in a terminal, then log out and log in again.</translation>
        </message>
    </context>
    <context>
        <name>zevido::ServerPassword</name>
        <message>
            <source>系统密钥环不可用（%1），密码没有保存</source>
            <translation>The system&apos;s keyring is not available (%1); the password was not kept</translation>
        </message>
        <message>
            <source>本程序没有系统密钥环支持，密码没有保存</source>
            <translation>This program has no keyring support; the password was not kept</translation>
        </message>
    </context>
    <context>
        <name>zevido::SettingsStore</name>
        <message>
            <source>端口 COM%1 无法保存</source>
            <translation>Port COM%1 cannot be stored</translation>
        </message>
        <message>
            <source>专用码不能为空</source>
            <translation>The special code cannot be empty</translation>
        </message>
        <message>
            <source>设置未能保存：无法写入 %1（文件只读、没有权限或磁盘已满）</source>
            <translation>The settings were not saved: %1 cannot be written (read-only file, no permission, or disk full)</translation>
        </message>
        <message>
            <source>设置中的设备名 %1 超过 %2 字节，不是有效的设备路径</source>
            <translation>The device name %1 in the settings is longer than %2 bytes and is not a valid device path</translation>
        </message>
        <message>
            <source>地址和姓名最多 %1 个字符</source>
            <translation>The address and the name take at most %1 characters</translation>
        </message>
        <message>
            <source>网络地址 %1 无效，或长于 %2 个字符</source>
            <translation>Network address %1 is not valid, or longer than %2 characters</translation>
        </message>
    </context>
    <context>
        <name>zevido::SharedHistory</name>
        <message>
            <source>记录先保存在本机，服务器恢复后自动上传，不会丢失也不会重复。</source>
            <translation>The records wait on this laptop and go to the server once it answers; nothing is lost or recorded twice.</translation>
        </message>
        <message>
            <source>地址应为 postgresql://用户@服务器:端口/数据库</source>
            <translation>The address is postgresql://user@server:port/database</translation>
        </message>
        <message>
            <source>地址中不能写密码：密码写入 ~/.pgpass，或在密码栏输入</source>
            <translation>No password in the address: put it in ~/.pgpass, or in the password field</translation>
        </message>
        <message>
            <source>地址中缺少服务器名</source>
            <translation>The address names no server</translation>
        </message>
        <message>
            <source>地址中缺少数据库名</source>
            <translation>The address names no database</translation>
        </message>
        <message>
            <source>地址中不能有 ? 或 # 之后的部分</source>
            <translation>The address takes nothing after ? or #</translation>
        </message>
        <message>
            <source>缺少 PostgreSQL 数据库驱动（Debian 软件包 libqt6sql6-psql），共享历史无法使用。</source>
            <translation>The PostgreSQL database driver is missing (Debian package libqt6sql6-psql): there is no shared history. </translation>
        </message>
        <message>
            <source>连接不到共享历史服务器 %1（没有网络，或服务器没有开机）。</source>
            <translation>Cannot reach the shared history server %1 (no network, or the server is off). </translation>
        </message>
        <message>
            <source>共享历史服务器 %1 拒绝连接（服务器上的数据库没有运行，或不允许这台电脑连接）。</source>
            <translation>The shared history server %1 refused the connection (its database is not running, or this computer is not let in). </translation>
        </message>
        <message>
            <source>共享历史服务器 %1 不接受用户 %2 的密码（密码错误或没有密码）：请在“共享历史…”设置中输入密码，或写入 ~/.pgpass。</source>
            <translation>The shared history server %1 does not take the password of %2 (wrong, or none): enter it in the settings under &quot;Shared history…&quot;, or put it in ~/.pgpass. </translation>
        </message>
        <message>
            <source>共享历史服务器 %1 上没有数据库 %2。</source>
            <translation>The shared history server %1 has no database %2. </translation>
        </message>
        <message>
            <source>共享历史服务器 %1 的磁盘已满，无法再写入。</source>
            <translation>The disk of the shared history server %1 is full: nothing more can be written. </translation>
        </message>
        <message>
            <source>共享历史服务器 %1 只能读取，不能写入（只读服务器，或用户 %2 没有写入权限）。</source>
            <translation>The shared history server %1 can be read but not written (a read-only server, or %2 may not write there). </translation>
        </message>
        <message>
            <source>共享历史服务器 %1 由更新的程序版本建立，本程序不能写入：请更新本程序。</source>
            <translation>The shared history server %1 was set up by a newer version of the program, which this one cannot write to: update this program. </translation>
        </message>
        <message>
            <source>共享历史服务器 %1 出错：%2。</source>
            <translation>The shared history server %1 failed: %2. </translation>
        </message>
    </context>
    <context>
        <name>zevido::Tab4</name>
        <message>
            <source>通讯失败，请刷新!</source>
            <translation>Communication failed, please refresh!</translation>
        </message>
        <message>
            <source>井道自学习发出，若电梯启动，则正在进行自学习</source>
            <translation>Shaft learning sent: if the elevator starts, the learning run is under way</translation>
        </message>
        <message>
            <source>不具备井道自学习条件。请将电梯置于自动运行状态下，并将轿厢移到基层，然后再试一次</source>
            <translation>Shaft learning is not possible now. Put the elevator in automatic operation, move the car to the bottom floor and try again</translation>
        </message>
        <message>
            <source>自学习</source>
            <translation>Learn</translation>
        </message>
        <message>
            <source>刷新</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>正在读取井道数据</source>
            <translation>Reading the shaft data</translation>
        </message>
        <message>
            <source>楼层数 (F11) 未读出，井道数据未更新</source>
            <translation>The floor count (F11) could not be read; the shaft data were not updated</translation>
        </message>
        <message>
            <source>井道自学习时轿厢将在整个井道中运行。请确认井道和轿厢内无人。确定开始自学习吗?</source>
            <translation>The shaft learning run moves the car through the whole shaft. Make sure nobody is in the shaft or the car. Start the learning run?</translation>
        </message>
    </context>
    <context>
        <name>zevido::Tab8</name>
        <message>
            <source>复位F参数失败</source>
            <translation>Resetting the F parameters failed</translation>
        </message>
        <message>
            <source>确定要将门机参数复位吗？</source>
            <translation>Reset the door machine parameters?</translation>
        </message>
        <message>
            <source>正在读取门机参数…</source>
            <translation>Reading the door machine parameters…</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>导入</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>复位</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>刷新</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>读取门机参数：F%1 / F%2</source>
            <translation>Reading door machine parameters: F%1 / F%2</translation>
        </message>
    </context>
    <context>
        <name>zevido::Tab9</name>
        <message>
            <source>通讯失败，请刷新!</source>
            <translation>Communication failed, please refresh!</translation>
        </message>
        <message>
            <source>读取常用参数</source>
            <translation>Reading the common parameters</translation>
        </message>
        <message>
            <source>刷新</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>参数未读出</source>
            <translation>no parameters were read</translation>
        </message>
    </context>
    <context>
        <name>zevido::TabElevParam</name>
        <message>
            <source>通讯失败，请刷新!</source>
            <translation>Communication failed, please refresh!</translation>
        </message>
        <message>
            <source>复位F参数失败</source>
            <translation>Resetting the F parameters failed</translation>
        </message>
        <message>
            <source>IC卡授权</source>
            <translation>IC card authorisation</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>导入</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>复位</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>刷新</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>读取参数</source>
            <translation>Reading parameters</translation>
        </message>
        <message>
            <source>确定复位全部F参数吗？</source>
            <translation>Reset all F parameters?</translation>
        </message>
        <message>
            <source>复位F参数，请稍候…</source>
            <translation>Resetting the F parameters, please wait…</translation>
        </message>
        <message>
            <source>参数未读出</source>
            <translation>no parameters were read</translation>
        </message>
    </context>
    <context>
        <name>zevido::TabFault</name>
        <message>
            <source>通讯失败，请刷新!</source>
            <translation>Communication failed, please refresh!</translation>
        </message>
        <message>
            <source>复位电梯故障记录命令发出成功</source>
            <translation>The fault record reset was sent</translation>
        </message>
        <message>
            <source>复位电梯故障记录命令发出失败</source>
            <translation>Sending the fault record reset failed</translation>
        </message>
        <message>
            <source>复位将清除控制器中保存的全部故障记录。确定复位吗?</source>
            <translation>The reset clears every fault record the controller holds. Reset?</translation>
        </message>
        <message>
            <source>复位</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>刷新</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>正在读取故障记录</source>
            <translation>Reading the fault records</translation>
        </message>
        <message>
            <source>故障码 %1 无说明</source>
            <translation>No explanation for fault code %1</translation>
        </message>
        <message>
            <source>故障记录未读出</source>
            <translation>no fault records were read</translation>
        </message>
        <message>
            <source>记录 %1</source>
            <translation>record %1</translation>
        </message>
        <message>
            <source>故障码 %1：%2</source>
            <translation>Fault code %1: %2</translation>
        </message>
    </context>
    <context>
        <name>zevido::TabGeneral</name>
        <message>
            <source>程序版本读取错误,请刷新!</source>
            <translation>Reading the program version failed, please refresh!</translation>
        </message>
        <message>
            <source>电梯ID读取错误,请刷新!</source>
            <translation>Reading the elevator ID failed, please refresh!</translation>
        </message>
        <message>
            <source>运行次数读取错误,请刷新!</source>
            <translation>Reading the run count failed, please refresh!</translation>
        </message>
        <message>
            <source>电话号码修改成功</source>
            <translation>Telephone number changed</translation>
        </message>
        <message>
            <source>电话号码修改失败</source>
            <translation>Changing the telephone number failed</translation>
        </message>
        <message>
            <source>运行次数将复位为0。确定复位吗?</source>
            <translation>The run count will be reset to 0. Reset?</translation>
        </message>
        <message>
            <source>时间</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Set</translation>
        </message>
        <message>
            <source>复位</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>设置时钟</source>
            <translation>Set clock</translation>
        </message>
        <message>
            <source>刷新</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>程序名称:</source>
            <translation>Program:</translation>
        </message>
        <message>
            <source>电梯ID:</source>
            <translation>Elevator ID:</translation>
        </message>
        <message>
            <source>电话号码:</source>
            <translation>Telephone:</translation>
        </message>
        <message>
            <source>运行次数:</source>
            <translation>Run count:</translation>
        </message>
        <message>
            <source>正在读取一般参数</source>
            <translation>Reading the general information</translation>
        </message>
        <message>
            <source>控制器时钟未读出，请刷新!</source>
            <translation>The controller clock could not be read. Please refresh!</translation>
        </message>
    </context>
    <context>
        <name>zevido::TabIO</name>
        <message>
            <source>主板输入(X):</source>
            <translation>Main board inputs (X):</translation>
        </message>
        <message>
            <source>轿厢板输入(TX):</source>
            <translation>Car board inputs (TX):</translation>
        </message>
        <message>
            <source>主板输出(Y):</source>
            <translation>Main board outputs (Y):</translation>
        </message>
        <message>
            <source>轿厢板输出(TY):</source>
            <translation>Car board outputs (TY):</translation>
        </message>
    </context>
    <context>
        <name>zevido::TabStatus</name>
        <message>
            <source>楼层</source>
            <translation>Floor</translation>
        </message>
        <message>
            <source>指令</source>
            <translation>Car</translation>
        </message>
        <message>
            <source>上召↑</source>
            <translation>Up ↑</translation>
        </message>
        <message>
            <source>下召↓</source>
            <translation>Down ↓</translation>
        </message>
        <message>
            <source>串口及专用码设置</source>
            <translation>Port Settings</translation>
        </message>
    </context>
    <context>
        <name>zevido::TrafficModel</name>
        <message>
            <source>时间(ms)</source>
            <translation>Time (ms)</translation>
        </message>
        <message>
            <source>方向</source>
            <translation>Direction</translation>
        </message>
        <message>
            <source>命令</source>
            <translation>Command</translation>
        </message>
        <message>
            <source>校验</source>
            <translation>Checksum</translation>
        </message>
        <message>
            <source>应答(ms)</source>
            <translation>Reply (ms)</translation>
        </message>
        <message>
            <source>帧</source>
            <translation>Frame</translation>
        </message>
    </context>
    <context>
        <name>zevido::cli::Args</name>
        <message>
            <source>%1 需要一个值</source>
            <translation>%1 needs a value</translation>
        </message>
        <message>
            <source>--baud %1：不是 1200 … 115200 之一</source>
            <translation>--baud %1: not one of 1200 ... 115200</translation>
        </message>
        <message>
            <source>--special-code 需要一个可打印字符</source>
            <translation>--special-code needs one printable character</translation>
        </message>
        <message>
            <source>--lang 只取 zh 或 en</source>
            <translation>--lang takes zh or en</translation>
        </message>
        <message>
            <source>密码从不取自命令行：请用 --password-file FILE，或让 zevido-cli 在终端上询问</source>
            <translation>a password is never taken from the command line: use --password-file FILE or let zevido-cli ask on the terminal</translation>
        </message>
        <message>
            <source>--count 需要一个正数</source>
            <translation>--count needs a positive number</translation>
        </message>
        <message>
            <source>未知选项 %1</source>
            <translation>unknown option %1</translation>
        </message>
        <message>
            <source>%1 的操作数个数不对</source>
            <translation>wrong number of operands for %1</translation>
        </message>
        <message>
            <source>没有命令（见 --help）</source>
            <translation>no command (try --help)</translation>
        </message>
        <message>
            <source>未知命令 %1（见 --help）</source>
            <translation>unknown command %1 (try --help)</translation>
        </message>
        <message>
            <source>有选项不能与 %1 一起用（见 --help）</source>
            <translation>an option that does not go with %1 (try --help)</translation>
        </message>
        <message>
            <source>%1 需要秒数（1 至 604800）</source>
            <translation>%1 needs a number of seconds (1 to 604800)</translation>
        </message>
        <message>
            <source>--after 只与 --until-fault 一起用</source>
            <translation>--after goes with --until-fault</translation>
        </message>
    </context>
    <context>
        <name>zevido::cli::Commands</name>
        <message>
            <source>控制器无应答</source>
            <translation>the controller does not answer</translation>
        </message>
        <message>
            <source>门机不再应答</source>
            <translation>the door machine stopped answering</translation>
        </message>
        <message>
            <source>控制器不再应答</source>
            <translation>the controller stopped answering</translation>
        </message>
        <message>
            <source>应答没有通过检查</source>
            <translation>replies failed their checks</translation>
        </message>
        <message>
            <source>无应答</source>
            <translation>no answer</translation>
        </message>
        <message>
            <source>读取不完整（%1），缺少：%2</source>
            <translation>incomplete (%1), missing: %2</translation>
        </message>
        <message>
            <source>无法写入 %1：%2</source>
            <translation>cannot write %1: %2</translation>
        </message>
        <message>
            <source>故障记录 %1 / %2</source>
            <translation>fault record %1 / %2</translation>
        </message>
        <message>
            <source>记录 %1</source>
            <translation>record %1</translation>
        </message>
        <message>
            <source>确定清除全部故障记录吗？</source>
            <translation>Clear all fault records?</translation>
        </message>
        <message>
            <source>清除故障记录无应答</source>
            <translation>no answer to the reset</translation>
        </message>
        <message>
            <source>控制器没有清除故障记录</source>
            <translation>the controller did not clear the fault records</translation>
        </message>
        <message>
            <source>故障记录已清除</source>
            <translation>fault records cleared</translation>
        </message>
        <message>
            <source>没有写入文件</source>
            <translation>no file written</translation>
        </message>
        <message>
            <source>%1；没有写入（--force 仍然写入）</source>
            <translation>%1; nothing written (--force writes it all the same)</translation>
        </message>
        <message>
            <source>%1；仍然写入（--force），但不写文件中本列表没有的 %2 个参数</source>
            <translation>%1; written all the same (--force), without the %2 parameters of the file that this list lacks</translation>
        </message>
        <message>
            <source>%1；仍然写入（--force）</source>
            <translation>%1; written all the same (--force)</translation>
        </message>
        <message>
            <source>控制器没有确认：%1</source>
            <translation>not confirmed by the controller: %1</translation>
        </message>
        <message>
            <source>什么也没有写入</source>
            <translation>nothing written</translation>
        </message>
        <message>
            <source>写入了 %2 个中的 %1 个，最后一个是 %3</source>
            <translation>%1 of %2 written, the last %3</translation>
        </message>
        <message>
            <source>已中断：%1；没有写入：%2</source>
            <translation>interrupted: %1; not written: %2</translation>
        </message>
        <message>
            <source>F0 是门机的版本和功能码，从不写入：已略过</source>
            <translation>F0, the door machine&apos;s version and function code, is never written: left out</translation>
        </message>
        <message>
            <source>没有要写入的参数</source>
            <translation>nothing to write</translation>
        </message>
        <message>
            <source>确定写入 %1 个参数吗？</source>
            <translation>Write %1 parameters?</translation>
        </message>
    </context>
    <context>
        <name>zevido::cli::Files</name>
        <message>
            <source>电梯参数表 %1 的文件（主板类型 0）</source>
            <translation>an elevator file of set %1 (board type 0)</translation>
        </message>
        <message>
            <source>电梯参数表 C 的文件（主板类型 1）</source>
            <translation>an elevator file of set C (board type 1)</translation>
        </message>
        <message>
            <source>电梯参数表 D 的文件（主板类型 2 和 3）</source>
            <translation>an elevator file of set D (board types 2 and 3)</translation>
        </message>
        <message>
            <source>门机参数文件</source>
            <translation>a door machine file</translation>
        </message>
        <message>
            <source>这台门机</source>
            <translation>this door machine</translation>
        </message>
        <message>
            <source>这台控制器（参数表 %1）</source>
            <translation>this controller (set %1)</translation>
        </message>
        <message>
            <source>第 %1 行</source>
            <translation>line %1</translation>
        </message>
        <message>
            <source>第 %1 条记录</source>
            <translation>record %1</translation>
        </message>
        <message>
            <source>门机</source>
            <translation>the door machine</translation>
        </message>
        <message>
            <source>主板类型 %1、参数表 %2</source>
            <translation>board type %1, set %2</translation>
        </message>
        <message>
            <source>%1 的 CSV；%2有 %3 个参数</source>
            <translation>a CSV of %1; %2 has %3 parameters</translation>
        </message>
        <message>
            <source>没有哪个参数表有这么多参数</source>
            <translation>no parameter set has that many</translation>
        </message>
        <message numerus="yes">
            <source>%n 个参数：%1；%2有 %3 个</source>
            <translation>
                <numerusform>%n parameter: %1; %2 has %3</numerusform>
                <numerusform>%n parameters: %1; %2 has %3</numerusform>
            </translation>
        </message>
        <message>
            <source>%1：没有参数</source>
            <translation>%1: holds no parameters</translation>
        </message>
        <message>
            <source>%1：%2 字节，作为参数文件太大（一整套参数约 1 KB）</source>
            <translation>%1: %2 bytes, too large for a parameter file (a whole set is about 1 KB)</translation>
        </message>
        <message>
            <source>%1：是文本文件，不是参数文件（params read --csv 的 CSV 从名为 .csv 的文件读取）</source>
            <translation>%1: a text file, not a parameter file (a CSV of params read --csv is read from a file named .csv)</translation>
        </message>
        <message>
            <source>%1：不是参数文件：%2 字节不是整数条 4 字节的记录（多出 %3 字节）</source>
            <translation>%1: not a parameter file: %2 bytes is no whole number of 4-byte records (%3 over)</translation>
        </message>
        <message>
            <source>%1：不是参数文件：%2（%3）的保留字节是 %4，不是 0</source>
            <translation>%1: not a parameter file: %2 (%3) has %4 in its reserved byte, not 0</translation>
        </message>
        <message>
            <source>%1：%2 出现两次（%3 和 %4）</source>
            <translation>%1: %2 twice (%3 and %4)</translation>
        </message>
        <message>
            <source>%1：%2 的 %3 排在 F%4 之后：参数文件从 F0 起向上排列</source>
            <translation>%1: %2 names %3 after F%4: a parameter file goes upward from F0</translation>
        </message>
        <message>
            <source>%1：第 1 行不是 params read --csv 的标题 &quot;# zevido parameters: board type N, set X&quot; 或 &quot;# zevido parameters: door machine&quot;</source>
            <translation>%1: line 1 is not &quot;# zevido parameters: board type N, set X&quot; or &quot;# zevido parameters: door machine&quot;, the heading of params read --csv</translation>
        </message>
        <message>
            <source>%1：第 %2 行不是 F&lt;编号&gt;,&lt;值&gt;[,&lt;说明&gt;]</source>
            <translation>%1: line %2 is not F&lt;number&gt;,&lt;value&gt;[,&lt;text&gt;]</translation>
        </message>
        <message>
            <source>%1：第 %2 行：%3 的值超出范围（0-65535，楼层显示码 0-255）</source>
            <translation>%1: line %2: the value of %3 is out of range (0-65535, 0-255 for a floor display code)</translation>
        </message>
        <message>
            <source>%1：%2 是 %3，不在%4的 %5 个参数之中</source>
            <translation>%1: %2 names %3, which is not among the %5 parameters of %4</translation>
        </message>
        <message>
            <source>%1：%2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%1：不是参数文件</source>
            <translation>%1: not a parameter file</translation>
        </message>
        <message>
            <source>没有这个文件</source>
            <translation>no such file</translation>
        </message>
        <message>
            <source>这是一个目录</source>
            <translation>it is a directory</translation>
        </message>
        <message>
            <source>没有读取的权限</source>
            <translation>no permission to read it</translation>
        </message>
        <message>
            <source>无法读取 %1：%2</source>
            <translation>cannot read %1: %2</translation>
        </message>
        <message>
            <source>不是普通文件</source>
            <translation>not a plain file</translation>
        </message>
        <message>
            <source>无法写入 %1：%2</source>
            <translation>cannot write %1: %2</translation>
        </message>
        <message>
            <source>文件是只读的</source>
            <translation>the file is read-only</translation>
        </message>
        <message>
            <source>没有文件夹 %1</source>
            <translation>there is no folder %1</translation>
        </message>
        <message>
            <source>%1 不是文件夹</source>
            <translation>%1 is no folder</translation>
        </message>
        <message>
            <source>文件夹 %1 不允许写入</source>
            <translation>the folder %1 may not be written</translation>
        </message>
    </context>
    <context>
        <name>zevido::cli::Help</name>
        <message>
            <source>COM1 至 COM14 的串口：名称、设备、系统所知的信息</source>
            <translation>the ports COM1 to COM14: name, device, what the
system knows of it</translation>
        </message>
        <message>
            <source>主板类型、程序名称、电梯编号、电话号码、运行次数
和时钟（键、制表符、值）</source>
            <translation>board type, program name, elevator ID, telephone
number, run count and clock (key, tab, value)</translation>
        </message>
        <message>
            <source>楼层、模式、门和速度，每次查询一行（--watch 时
每秒一次，直到中断或满 N 行）</source>
            <translation>floor, mode, door and speed, one line each poll
(every second with --watch, until interrupted or
N lines)</translation>
        </message>
        <message>
            <source>存储的故障记录：序号、代码、楼层、时间；
--clear 清除它们</source>
            <translation>the stored fault records: number, code, floor,
time; --clear resets them</translation>
        </message>
        <message>
            <source>每个参数：名称（F20）、值、说明；也写入参数文件
和 CSV 文件（其第一行注明主板类型和参数表）</source>
            <translation>every parameter: name (F20), value, text; also
into a parameter file and a CSV file (its first
line names board type and set)</translation>
        </message>
        <message>
            <source>FILE 是参数文件（.F）或 params read --csv 的 CSV，
发送之前先检查；与控制器不同的参数每个一行（名称、
控制器的值、文件的值）；只写入这些，并逐个读回确认
（名称、旧值、新值、ok 或 not confirmed）；
--dry-run 只列出它们；--force 也写入其他参数表或
另一目标的文件（说明它是什么）；Ctrl+C 在正在写的
参数之后停止</source>
            <translation>FILE is a parameter file (.F) or a CSV of params
read --csv, checked before anything is sent;
the differences against the controller, one line
each (name, controller&apos;s value, file&apos;s value);
writes only those and confirms each by reading it
back (name, old, new, ok or not confirmed);
--dry-run only shows them; --force writes a file
of another set or the other target (told what it
is); Ctrl+C stops after the parameter in flight</translation>
        </message>
        <message>
            <source>窗口和 zevido-cli 共用的历史文件：参数快照（完整的
读取），然后是确认的写入，最新的在前（--door：门机
的），然后是记录和故障追踪。
snapshot、时间、页面、主板类型、参数表、程序名称、
电梯编号、值的个数；write、时间、页面、主板类型、
参数表、程序名称、电梯编号、参数、旧值、新值、来源
（edit、import、compare、cli）；recording、编号、
开始时间、秒数、状态、样本数、故障事件数、来源、
主板类型、程序、电梯编号、端口；trace、编号、时间、
代码、说明、记录、起止（秒）、complete 或 recording</source>
            <translation>the history file the window and zevido-cli keep:
parameter snapshots (complete reads), then
confirmed writes, newest first (--door: the door
machine&apos;s), then the recordings and fault traces.
snapshot, time, page, board type, set, program
name, elevator ID, values; write, time, page, board
type, set, program name, elevator ID, parameter,
old, new, source (edit, import, compare, cli);
recording, id, start, seconds, state, samples,
fault events, source, board type, program, elevator
ID, port; trace, id, time, code, text, recording,
from and to (seconds), complete or recording</translation>
        </message>
        <message>
            <source>团队的共享历史，最早的在前：snapshot、时间、电梯
编号、程序、工程师、笔记本电脑、页面、值的个数；
或 write，同样六项，然后是参数、旧值、新值、来源；
或 recording、开始时间、同样四项、编号、结束时间、
秒数、状态、样本数、I/O 样本数、故障事件数、来源、
主板类型；或 trace、时间、同样四项、编号、代码、
说明、记录、起、止、样本数、I/O 样本数。
本机等待发送的记录先发送</source>
            <translation>the team&apos;s shared history, oldest first: snapshot,
time, elevator ID, program, engineer, laptop, page,
number of values; or write, the same, then the
parameter, old value, new value, source; or
recording, start, the same four, id, end,
seconds, state, samples, I/O samples, fault
events, source, board type; or trace, time, the
same four, id, code, text, recording, from, to,
samples, I/O samples. This laptop&apos;s waiting
records are sent first</translation>
        </message>
        <message>
            <source>串口：设置中的 COM 编号、设备路径，或网络上的串口
服务器（RFC 2217 设定它的线路；纯 TCP 服务器保持
自己的波特率）；后三种不需要设置文件</source>
            <translation>the port: a COM number as the settings name it, a
device path, or a serial device server on the
network (RFC 2217 sets its line; a raw TCP server
keeps its own baud); the last three need no
settings file</translation>
        </message>
        <message>
            <source>波特率（默认：存储的电梯波特率，--door 时为存储
的门机波特率；否则 9600，门机 38400）</source>
            <translation>line speed (default: the stored elevator baud, or
with --door the stored door machine baud; else
9600, and 38400 for the door machine)</translation>
        </message>
        <message>
            <source>专用码（默认：存储的专用码，否则为程序内定的）</source>
            <translation>the special code (default: the stored one, else the
build&apos;s default)</translation>
        </message>
        <message>
            <source>与门机通讯（params 和 history）</source>
            <translation>talk to the door machine (params and history)</translation>
        </message>
        <message>
            <source>快速通讯：整个应答到齐后每次通讯立即继续（默认：
存储的设置，否则关闭）</source>
            <translation>the fast line: each exchange goes on once the whole
reply is in (default: the stored setting, else off)</translation>
        </message>
        <message>
            <source>控制器的密码（主板类型 1），FILE 的第一行；没有它时
在终端上询问密码，不回显。密码从不取自命令行，也
从不写到任何地方。</source>
            <translation>the controller&apos;s password (board type 1), first
line of FILE; without it the password is asked on
the terminal, never echoed. It is never taken from
the command line and never written anywhere.</translation>
        </message>
        <message>
            <source>params write：仍然写入其他参数表或另一目标的文件</source>
            <translation>params write: write a file of another set or of the
other target all the same</translation>
        </message>
        <message>
            <source>record 和 history：用这个历史文件，而不是用户的</source>
            <translation>record and history: this history file instead of
the user&apos;s</translation>
        </message>
        <message>
            <source>faults --clear 和 params write 之前不提问（没有它时
在终端上提问，没有终端则拒绝）</source>
            <translation>no question before faults --clear and params write
(without it they ask on the terminal, and refuse
when there is none)</translation>
        </message>
        <message>
            <source>这次运行的语言，中文或英文（默认：窗口保存的选择，
否则为系统的语言）</source>
            <translation>this run&apos;s language, Chinese or English (default:
the window&apos;s kept choice, else the system&apos;s)</translation>
        </message>
        <message>
            <source>本说明</source>
            <translation>this text</translation>
        </message>
        <message>
            <source>程序的版本</source>
            <translation>the program&apos;s version</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>done</translation>
        </message>
        <message>
            <source>控制器拒绝了命令，或无法执行</source>
            <translation>the controller refused the command or could not do it</translation>
        </message>
        <message>
            <source>命令行有误</source>
            <translation>bad command line</translation>
        </message>
        <message>
            <source>没有串口：没有给出也没有存储，或无法打开</source>
            <translation>no port: none given or stored, or it does not open</translation>
        </message>
        <message>
            <source>控制器（或门机）无应答，或读取没有完整结束</source>
            <translation>no answer from the controller (or the door machine),
or a read that did not end whole</translation>
        </message>
        <message>
            <source>访问被拒绝：没有密码、密码错误，或登录被拒绝</source>
            <translation>access refused: no password, a wrong one, or the login was refused</translation>
        </message>
        <message>
            <source>文件有误：无法读取、不是参数文件、属于其他参数表
或目标（没有 --force 时），或无法写入</source>
            <translation>bad file: cannot be read, is no parameter file, is another set&apos;s or
target&apos;s (without --force), or cannot be written</translation>
        </message>
        <message>
            <source>读回没有确认的写入（在标准错误上列出）</source>
            <translation>a write that the read-back did not confirm (named on standard error)</translation>
        </message>
        <message>
            <source>已拒绝：问题的回答是否，或没有终端可以提问</source>
            <translation>declined: the question was answered no, or there was no terminal to ask</translation>
        </message>
        <message>
            <source>params write 时被中断（Ctrl+C）：说明写入了什么、
没有写入什么</source>
            <translation>interrupted (Ctrl+C) during params write: what was written and what was
not is told</translation>
        </message>
        <message>
            <source>共享历史服务器无法连接或拒绝（原因在标准错误上）</source>
            <translation>the shared history server cannot be reached or refuses (the reason on
standard error)</translation>
        </message>
        <message>
            <source>用法：zevido-cli [选项] 命令
在一个串口上与电梯控制器（--door 时为它的门机）通讯，
供脚本和维修台使用。结果写到标准输出，每项一行，字段
之间用制表符分隔；消息和进度写到标准错误。
</source>
            <translation>Usage: zevido-cli [options] COMMAND
Talks to the elevator controller (or, with --door, its door machine) on one
serial port, for scripts and service benches. Results go to standard output,
one item a line, fields separated by tabs; messages and progress to standard
error.
</translation>
        </message>
        <message>
            <source>命令：</source>
            <translation>Commands:</translation>
        </message>
        <message>
            <source>选项：</source>
            <translation>Options:</translation>
        </message>
        <message>
            <source>退出码：</source>
            <translation>Exit codes:</translation>
        </message>
        <message>
            <source>把状态（--io 时还有 I/O）记录到历史文件中，直到
过了 S 秒、第一个故障事件之后 S 秒（默认：故障追踪
的事后时间）或按下 Ctrl+C；每个故障事件一行
（fault、时间、代码、说明），最后是这次记录（编号、
秒数、样本数）；--csv 在每个样本到来时写入它</source>
            <translation>records the status (and with --io the I/O) into
the history file until S seconds have passed, S
seconds after the first fault event (default: the
trace&apos;s after time) or Ctrl+C; each fault event a
line (fault, time, code, text), at the end the
recording (id, seconds, samples); --csv writes
every sample as it comes</translation>
        </message>
        <message>
            <source>这次运行的共享历史，
postgresql://USER@HOST:PORT/DB（默认：存储的
地址）；密码来自 ~/.pgpass 或密钥环</source>
            <translation>the shared history for this run,
postgresql://USER@HOST:PORT/DB (default: the stored
one); the password from ~/.pgpass or the keyring</translation>
        </message>
    </context>
    <context>
        <name>zevido::cli::History</name>
        <message>
            <source>历史：%1；不用它继续</source>
            <translation>history: %1; going on without it</translation>
        </message>
        <message>
            <source>历史：%1</source>
            <translation>history: %1</translation>
        </message>
    </context>
    <context>
        <name>zevido::cli::Main</name>
        <message>
            <source>缺少英文翻译，显示中文</source>
            <translation>the English translation is missing; showing Chinese</translation>
        </message>
    </context>
    <context>
        <name>zevido::cli::Record</name>
        <message>
            <source>无法写入 %1</source>
            <translation>cannot write %1</translation>
        </message>
        <message>
            <source>线路没有打开</source>
            <translation>the line is not open</translation>
        </message>
        <message>
            <source>正在记录 %1 秒，%2 个样本，%3 个故障事件</source>
            <translation>recording %1 s, %2 samples, %3 fault events</translation>
        </message>
    </context>
    <context>
        <name>zevido::cli::Session</name>
        <message>
            <source>无法读取密码文件 %1：%2</source>
            <translation>cannot read the password file %1: %2</translation>
        </message>
        <message>
            <source>没有串口：请用 --port 给出 COMn 或设备，或在设置对话框中存储一个</source>
            <translation>no port: give --port COMn or a device, or store one in the settings dialog</translation>
        </message>
        <message>
            <source>这个系统上没有串口 %1 的设备</source>
            <translation>no device for port %1 on this system</translation>
        </message>
        <message>
            <source>控制器拒绝访问</source>
            <translation>access refused by the controller</translation>
        </message>
        <message>
            <source>未确认（用 --yes 则不提问）</source>
            <translation>not confirmed (give --yes to run without the question)</translation>
        </message>
        <message>
            <source>请输入密码：</source>
            <translation>Password: </translation>
        </message>
        <message>
            <source>密码文件 %1 没有读出</source>
            <translation>the password file %1 was not read</translation>
        </message>
        <message>
            <source>控制器已锁定：请用 --password-file FILE，或在终端上运行</source>
            <translation>the controller is locked: give --password-file FILE or run on a terminal</translation>
        </message>
        <message>
            <source>密码不是十进制数</source>
            <translation>the password is not a decimal number</translation>
        </message>
        <message>
            <source>密码错误：访问被拒绝</source>
            <translation>wrong password: access refused</translation>
        </message>
        <message>
            <source>登录无应答</source>
            <translation>no answer to the login</translation>
        </message>
        <message>
            <source>控制器的应答没有通过检查：请检查线路、波特率和干扰</source>
            <translation>the controller&apos;s replies fail their check: check the line, the baud rate and interference</translation>
        </message>
        <message>
            <source>控制器无应答</source>
            <translation>the controller does not answer</translation>
        </message>
    </context>
    <context>
        <name>zevido::cli::SharedHistory</name>
        <message>
            <source>缺少 Qt SQL 的 PostgreSQL 驱动（Debian：libqt6sql6-psql）</source>
            <translation>the PostgreSQL driver of Qt SQL is missing (Debian: libqt6sql6-psql)</translation>
        </message>
        <message>
            <source>连接不到共享历史服务器 %1（没有网络，或服务器没有开机）</source>
            <translation>cannot reach the shared history server %1 (no network, or the server is off)</translation>
        </message>
        <message>
            <source>共享历史服务器 %1 拒绝连接（那里没有运行的数据库，或不允许这台电脑连接）</source>
            <translation>the shared history server %1 refused the connection (no database running there, or this computer is not let in)</translation>
        </message>
        <message>
            <source>共享历史服务器 %1 不接受 %2 的密码（密码错误或没有密码）：请写入 ~/.pgpass，或在设置对话框中输入</source>
            <translation>the shared history server %1 does not take the password of %2 (wrong or none): put it in ~/.pgpass or in the settings dialog</translation>
        </message>
        <message>
            <source>共享历史服务器 %1 上没有数据库 %2</source>
            <translation>the shared history server %1 has no database %2</translation>
        </message>
        <message>
            <source>共享历史服务器 %1 已满</source>
            <translation>the shared history server %1 is full</translation>
        </message>
        <message>
            <source>共享历史服务器 %1 只能读取，不能写入（%2 没有写入权限）</source>
            <translation>the shared history server %1 can be read but not written (%2 may not write there)</translation>
        </message>
        <message>
            <source>共享历史服务器 %1 由更新的 ZEVIDO 建立：请更新本程序</source>
            <translation>the shared history server %1 was set up by a newer ZEVIDO: update this one</translation>
        </message>
        <message>
            <source>共享历史服务器 %1 出错：%2</source>
            <translation>the shared history server %1 failed: %2</translation>
        </message>
        <message>
            <source>没有共享历史的地址：请用 --history-server postgresql://USER@HOST:PORT/DB 给出，或在窗口的设置对话框中设置</source>
            <translation>no shared history address: give --history-server postgresql://USER@HOST:PORT/DB or set it in the window&apos;s settings dialog</translation>
        </message>
        <message>
            <source>--history-server %1：%2</source>
            <translation>--history-server %1: %2</translation>
        </message>
        <message>
            <source>已发送 %1 条等待的记录</source>
            <translation>sent %1 waiting records</translation>
        </message>
    </context>
</TS>
