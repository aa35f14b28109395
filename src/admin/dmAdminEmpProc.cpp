// The processing companies record AUGC01PA and its dataset quEmpProc: the table as data (columns, types,
// captions and masks, which are also the table the base creates), the three ways the active processing
// company is chosen, the defaults of a new row, the key check, the audit rows and the coded-field texts.
#include "admin/dmAdmin.h"
#include "schema/base/Base.h"
#include "shared/uGlobal.h"
#include <QFileInfo>
#include <deque>
#include <string>
#include <exception>
#include <optional>
#include <vector>
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTime>

namespace {

// How a column is shown and typed. ConfiguraCamposEmpProc turns each value into a mask or display
// format, so a new value needs its case in the switch there.
enum class Formato { Nenhum, Codigo3, Telefone, Cep, Cnpj, Numero, Moeda, Percentual };

// One column, described once for both the database table and the dataset field. The struct only
// points at its texts, so they must live as long as the program: literals do, and built names are
// kept by CamposEmpProc.
struct CampoEmpProc {
    const char* nome;
    // Also picks the check on typed text: ConfiguraCamposEmpProc compares this text with the type
    // constants below. A VARCHAR or DOTELEFONE column gets no check from its type.
    const char* tipo;          // as the base creates it
    const char* rotulo;        // "" = no label
    Formato formato = Formato::Nenhum;
};

// SMALLINT and INTEGER are matched by their beginning, so "SMALLINT NOT NULL" of PACODIGO still
// counts as an integer. The real and timestamp types must match in full, so a suffix on them would
// lose the check on typed text.
constexpr const char* SI = "SMALLINT";
constexpr const char* IN = "INTEGER";
constexpr const char* FL = "DOUBLE PRECISION";
constexpr const char* DT = "{TIMESTAMP}";
constexpr Formato Cd3 = Formato::Codigo3, Fon = Formato::Telefone, Cep = Formato::Cep, Cnpj = Formato::Cnpj,
                  Num = Formato::Numero, Moe = Formato::Moeda, Per = Formato::Percentual;

// In the order of the dataset's fields.
const CampoEmpProc camposEmpProc[] = {
    {"PACODIGO", "SMALLINT NOT NULL", "Código", Cd3},
    {"PAEMPRESAATIVA", "VARCHAR(1)", ""},
    {"PAEMPRESAPROCESSADORA", "VARCHAR(50)", "Empresa Processadora"},
    {"PACONTRAPARTIDA", "VARCHAR(1)", "Usar Contra Partida"},
    {"PACONTAMASCARA", "VARCHAR(30)", "Máscara da Conta"},
    {"PANIVEL", "VARCHAR(1)", "Nível "},
    {"PAJUNTADATA", DT, "Data da Junta"},
    {"PAJUNTAUF", "VARCHAR(2)", "UF da Junta"},
    {"PACENTROCUSTO", "VARCHAR(1)", "Centro de Custo"},
    {"PADATAPROCESSO", DT, "Data Processamento"},
    {"PATITNOME", "VARCHAR(70)", "Nome do Titular"},
    {"PATITCARGO", "VARCHAR(40)", "Cargo do Titular"},
    {"PATITCPF", "VARCHAR(18)", "CPF Titular"},
    {"PACONCRC", "VARCHAR(20)", "CRC Cont."},
    {"PACONNOME", "VARCHAR(60)", "Nome do Contador"},
    {"PACONNIRC", "VARCHAR(20)", "NIRC Cont."},
    {"PACONCPF", "VARCHAR(18)", "CPF Cont."},
    {"PACONFONE", "DOTELEFONE", "Telefone Cont.", Fon},
    {"PACONFAX", "DOTELEFONE", "Fax Cont.", Fon},
    {"PAEMPRAZAO", "VARCHAR(100)", "Razão Social"},
    {"PAEMPENDERECO", "VARCHAR(60)", "Endereço"},
    {"PAEMPCOMPLEMENTO", "VARCHAR(50)", "Complemento"},
    {"PAEMPENDERECONUM", "VARCHAR(10)", "Nº"},
    {"PAEMPBAIRRO", "VARCHAR(50)", "Bairro"},
    {"PACODIGOCTARESDRE", IN, "Conta DRE Resumida"},
    {"PACODIGOCTAPARAMETRO", IN, "Conta Parâmetro"},
    {"PACODIGOCTALIQDRE", IN, "Conta Líquida DRE"},
    {"PACODIGOCTACHADRE", IN, "Conta Chave DRE"},
    {"PALIVROREC", IN, "Contas a Receber", Num},
    {"PALIVROPAG", IN, "Contas a Pagar", Num},
    {"PALIVROIPI", IN, "IPI", Num},
    {"PALIVROICMS", IN, "ICMS", Num},
    {"PALIVROENT", IN, "Entrada", Num},
    {"PALIVROSAI", IN, "Saída", Num},
    {"PALIVROISSQN", IN, "ISSQN", Num},
    {"PALIVROINV", IN, "Inventário", Num},
    {"PALIVROBAL", IN, "Balanço", Num},
    {"PALIVRODRE", IN, "DRE", Num},
    {"PALIVROCXA", IN, "Fluxo Caixa", Num},
    {"PALIVROEPP", IN, "Tipo de Empresa", Num},
    {"PAPAGINABAL", IN, "Balanço Pág.", Num},
    {"PAPAGINAINV", IN, "Inventário Pág.", Num},
    {"PAPAGINAENT", IN, "Entrada Pág.", Num},
    {"PAPAGINASAI", IN, "Saída Pág.", Num},
    {"PAPAGINAISSQN", IN, "ISSQN Pág.", Num},
    {"PAPAGINADRE", IN, "DRE Pág.", Num},
    {"PAPAGINAREC", IN, "Ctas. Receb. Pág.", Num},
    {"PAPAGINAPAG", IN, "Ctas. Pagar Pág.", Num},
    {"PAPAGINAIPI", IN, "IPI Pág.", Num},
    {"PAPAGINAICMS", IN, "ICMS Pág.", Num},
    {"PAPAGINAEPP", IN, "Linhas Por Página", Num},
    {"PAPAGINACXA", IN, "Fluxo Caixa Pág.", Num},
    {"PASALDOPAG", FL, "Ctas. Pagar Saldo", Moe},
    {"PASALDOREC", FL, "Ctas. Receb. Saldo", Moe},
    {"PASALDOIPI", FL, "IPI Saldo", Moe},
    {"PASALDOICMS", FL, "ICMS Saldo", Moe},
    {"PASALDOEPP", FL, "% Sobre Imposto Simples", Moe},
    {"PASALDOCXA", FL, "% IR", Moe},
    {"PASALDOCTAMES", FL, "", Moe},
    {"PASALDOCTAGERAL", FL, "", Moe},
    {"PAFOLHACLASSE", "VARCHAR(1)", "Classe (Identificador)"},
    {"PAFOLHATIPO", SI, "Tipo Empresa"},
    {"PAFOLHACATEGORIA", SI, "Categoria"},
    {"PAFOLHAFGTSCONTA", IN, "Conta FGTS"},
    {"PAFOLHACODREC", IN, "Código Recolhimento"},
    {"PAFOLHACENTRALIZADO", IN, "Centralizador"},
    {"PAFOLHAAGENCIAFGTS", IN, "Agência FGTS"},
    {"PAFOLHACODSAT", IN, "Código SAT"},
    {"PAFOLHACODGPS", IN, "Código GPS"},
    {"PAFOLHACODFPAS", IN, "Código FAS"},
    {"PAFOLHACODCNAE", IN, "Código CNAE"},
    {"PAFOLHACODTERCEIRO", IN, "Código Terceiro"},
    {"PAFOLHASEQRE", IN, "Sequência RE"},
    {"PAFOLHAPERCSAT", FL, "% SAT", Per},
    {"PAFOLHAPERCPROLABORE", FL, "% INSS Prolabore", Per},
    {"PAFOLHAPERCRISCO", FL, "% Risco", Per},
    {"PAFOLHAPERCEMPRESA", FL, "% Empresa", Per},
    {"PAFOLHAPERCOUTROS", FL, "% Outros", Per},
    {"PAFOLHAPERCRECINSS", FL, "% Recisão INSS", Per},
    {"PAFOLHACONTATOFGTS", "VARCHAR(50)", "Contato FGTS"},
    {"PAFOLHACODSEFIP", IN, "Código SEFIP"},
    {"PAFOLHAPERCSATSEFIP", FL, "Alíquota Sat/SEFIP", Per},
    {"PAFOLHACODSIMPLES", IN, "Código Simples"},
    {"PAFOLHAINDFGTS", IN, "Índice FGTS"},
    {"PAFOLHAINDINSS", IN, "Índice INSS"},
    {"PAFOLHADATARECFGTS", DT, "Data Recolhimento FGTS"},
    {"PAFOLHADATARECINSS", DT, "Data Recolhimento INSS"},
    {"PAFOLHASALMINQTDE", FL, "Qtde. Salário Mínimo", Moe},
    {"PAFOLHASALMINVALOR", FL, "Valor Salário Mínimo", Moe},
    {"PAFOLHAPERIODO", "VARCHAR(6)", "Período Ano/Mês"},
    {"PAFOLHARESPCPF", "VARCHAR(18)", "CPF/CNPJ Resp."},
    {"PAFOLHARESPTIPO", SI, "Tipo Resp."},
    {"PAFOLHARESPRAZAO", "VARCHAR(60)", "Razão Resp."},
    {"PAFOLHARESPEMAIL", "VARCHAR(70)", "E-mail Resp."},
    {"PAFOLHARESPNOME", "VARCHAR(60)", "Nome Resp."},
    {"PAFOLHARESPCIDADE", "VARCHAR(50)", "Cidade Resp."},
    {"PAFOLHARESPFONE", "DOTELEFONE", "Telefone Resp."},
    {"PAFOLHARESPUF", "VARCHAR(2)", "UF Resp."},
    {"PAFOLHARESPENDERECO", "VARCHAR(60)", "Endereço Resp."},
    {"PAFOLHARESPBAIRRO", "VARCHAR(40)", "Bairro Resp."},
    {"PAFOLHARESPCEP", "VARCHAR(9)", "Cep Resp.", Cep},
    {"PAEMPCNPJ", "VARCHAR(20)", "CNPJ", Cnpj},
    {"PAEMPINSCESTADUAL", "VARCHAR(20)", "I.E."},
    {"PAEMPINSCMUNICIPAL", "VARCHAR(20)", "I.M."},
    {"PAEMPCIDADE", "VARCHAR(50)", "Cidade"},
    {"PAEMPCEP", "VARCHAR(9)", "Cep"},
    {"PAEMPFONE", "DOTELEFONE", "Telefone"},
    {"PAEMPCONTATO", "VARCHAR(50)", "Contato"},
    {"PAEMPUF", "VARCHAR(2)", "UF"},
    {"PAEMPIRBASECALCULO", FL, "Base de Cálculo do IR", Per},
    {"PADCTFREPNOME", "VARCHAR(60)", "Nome Representante DCTF"},
    {"PADCTFREPCPF", "VARCHAR(11)", "DCTF - CPF Representante "},
    {"PADCTFREPFONE", "VARCHAR(12)", "DCTF - Fone Representante "},
    {"PADCTFREPFAX", "VARCHAR(12)", "DCTF - Fax Representante "},
    {"PADCTFREPEMAIL", "VARCHAR(40)", "DCTF - Email Representante  "},
    {"PADCTFRESNOME", "VARCHAR(60)", "DCTF - Responsável Nome"},
    {"PADCTFRESCPF", "VARCHAR(11)", "DCTF - Responsável CPF"},
    {"PADCTFRESCRC", "VARCHAR(15)", "DCTF - Responsável CRC"},
    {"PADCTFRESCRCUF", "VARCHAR(2)", "DCTF - Responsável UF"},
    {"PADCTFRESFONE", "VARCHAR(12)", "DCTF - Responsável Fone"},
    {"PADCTFRESFAX", "VARCHAR(12)", "DCTF - Responsável Fax"},
    {"PADCTFRESEMAIL", "VARCHAR(40)", "DCTF - Responsável Email"},
    {"PADCTFRECIBO", "VARCHAR(12)", "DCTF - Recibo"},
    {"PADCTFPJQUALIFICA", "VARCHAR(1)", "DCTF - P.J. Qualificação"},
    {"PADCTFPJBALANCOSUSP", "VARCHAR(1)", "DCTF - P.J. Balanço Suspensão"},
    {"PADCTFPJSPC", "VARCHAR(1)", "DCTF - P.J. SPC"},
    {"PADCTFPJ8972", "VARCHAR(1)", "DCTF - P.J. Lei 8972"},
    {"PADCTFPJ10931", "VARCHAR(1)", "DCTF - P.J. Lei 10931"},
    {"PADCTFPJOBRIGATORIO", "VARCHAR(1)", "DCTF - Obrigatório"},
    {"PADCTFJURIDICOCODIGO", "VARCHAR(4)", "DCTF - Jurídico Código"},
    {"PAEMPLOCAL", "VARCHAR(2)", "Código Filial"},
    {"PCCODIGOCREDITOCUSTO", IN, "Conta Crédito Custo"},
    {"PAEMPRESACONSOLIDADA", "VARCHAR(50)", ""},
    {"PAIR00CLASSE", FL, ""},
};

// The income-tax brackets 1 to 8 (tab "IRF") and the INSS rows 1 to 4, then the payroll values kept for the
// payroll module: written as families, they follow the table above in this order.
struct Familia { const char* prefixo; const char* sufixo; int ate; const char* rotulo; };
// Each family runs through all its numbers before the next one starts: PAIR01CLASSE to
// PAIR08CLASSE, then PAIR01DEDUCAO and so on, 3 x 8 + 3 x 4 = 36 columns. Numbering starts at 1,
// which is why PAIR00CLASSE stands in the main table.
const Familia familias[] = {
    {"PAIR", "CLASSE", 8, "Classe"}, {"PAIR", "DEDUCAO", 8, "Dedução"}, {"PAIR", "ALIQUOTA", 8, "Alíquota"},
    {"PAINSS", "TABELA", 4, ""}, {"PAINSS", "ALIQUOTA", 4, ""}, {"PAINSS", "IR", 4, ""},
};
// Full names, so they go into the list as they are. CamposEmpProc gives them all the real type and
// no label.
const char* const valoresFolha[] = {"PAINSSSALARIO", "PAINSSSIMPLES", "PAINSSDEPIR", "PAINSSDEPVALOR",
                                    "PAINSSDOMESTICO", "PAINSSFAM1SALARIO", "PAINSSFAM2SALARIO", "PAINSSFAM1TETO",
                                    "PAINSSFAM2TETO", "PAINSSMINIMOIR"};

// Every field of the dataset, in order (names of the families kept for the life of the program).
const std::vector<CampoEmpProc>& CamposEmpProc()
{
    // A deque does not move its elements when it grows at the end, so the c_str() pointers handed
    // out stay valid. In a vector of strings a reallocation could leave the earlier names
    // dangling.
    static std::deque<std::string> nomes;
    // Built once, at the first call, and shared by the table definition, the SQL texts and the
    // field set-up, so the three cannot differ in columns or order.
    static const std::vector<CampoEmpProc> todos = [] {
        std::vector<CampoEmpProc> v(std::begin(camposEmpProc), std::end(camposEmpProc));
        auto guarda = [](const QString& s) { return nomes.emplace_back(s.toUtf8().toStdString()).c_str(); };
        // The number is padded to two digits in the column name but not in the label: PAIR, 3 and
        // CLASSE give PAIR03CLASSE with the label "Classe 3". A family with an empty label stays
        // without one.
        for (const Familia& f : familias)
            for (int n = 1; n <= f.ate; ++n)
                v.push_back({guarda(QString("%1%2%3").arg(f.prefixo).arg(n, 2, 10, QChar('0')).arg(f.sufixo)), FL,
                             *f.rotulo ? guarda(QString("%1 %2").arg(QString::fromUtf8(f.rotulo)).arg(n)) : ""});
        for (const char* n : valoresFolha)
            v.push_back({n, FL, ""});
        // The only payroll column of this last group with an integer type, so it is added apart
        // from the list of real values.
        v.push_back({"PAINSSMESFGTS", SI, ""});
        return v;
    }();
    return todos;
}

// Runs while the file's constants are being initialised, since AUGC01PA below calls it. The column
// tables it reads must therefore stay above that definition.
std::vector<schema::ColumnDef> ColunasAUGC01PA()
{
    std::vector<schema::ColumnDef> colunas;
    for (const CampoEmpProc& c : CamposEmpProc())
        colunas.push_back({c.nome, c.tipo});
    return colunas;
}

// The base creates the table with every column of the dataset.
const schema::TableDef AUGC01PA{"AUGC01PA", schema::Grants::Public, ColunasAUGC01PA(), schema::Form::Full,
                                schema::PrimaryKey{"PACODIGO"}, schema::Creator{"Base"}};
// Keeps the address of AUGC01PA, so the definition has to be a lasting object that is declared
// before this one.
const schema::base::Registro registroBase{{&AUGC01PA}};

// Coded fields: a stored code not listed shows an empty text; a typed text not listed changes nothing.
struct Opcao { const char* codigo; const char* texto; };
// Columns that share one list of codes. Even when a domain supplies the text shown, opcoes still
// supplies the choices in TextosEmpProc and the texts GravaCodificado accepts, so both must use
// the same wording: a text found only in the domain could be shown but not stored.
struct CampoCodificado {
    std::vector<const char*> colunas;
    const char* dominio;       // shown through the code domain when given
    std::vector<Opcao> opcoes;
};
// Stored as the letters S and N. The list below stores 0 and 1 instead and repeats the code in its
// text, so the two are not interchangeable.
const std::vector<Opcao> simNao{{"S", "Sim"}, {"N", "Não"}};
const std::vector<Opcao> naoSim01{{"0", "0 - Não"}, {"1", "1 - Sim"}};
// Codes are written as text even for integer columns such as PALIVROEPP. A column belongs in one
// entry only, because Codificado stops at the first match. The field handlers keep pointers to
// these entries, so the table has to outlive them.
const CampoCodificado camposCodificados[] = {
    {{"PAFOLHACENTRALIZADO"}, nullptr, {{"1", "Sim"}, {"2", "Não"}, {"3", "Est.Cent."}}},
    {{"PAFOLHATIPO", "PAFOLHARESPTIPO"}, nullptr, {{"1", "CNPJ"}, {"2", "CEI"}, {"3", "CPF"}}},
    {{"PAFOLHACLASSE"}, nullptr, {{"1", "Única"}, {"2", "Matriz/Filial"}, {"3", "Multinacional"}}},
    {{"PAFOLHACODSIMPLES"}, nullptr, {{"1", "Simples"}, {"2", "Outros"}, {"3", "EPP"}}},
    {{"PAFOLHAINDFGTS", "PAFOLHAINDINSS"}, nullptr, {{"1", "Prazo"}, {"2", "Atraso"}}},
    {{"PALIVROEPP"}, nullptr, {{"1", "Simples"}, {"2", "Presumido"}, {"3", "Real"}, {"4", "Imune"}}},
    {{"PACONTRAPARTIDA", "PACENTROCUSTO"}, "SIMNAO", simNao},
    {{"PADCTFPJQUALIFICA"}, nullptr,
     {{"1", "1 - Financeira"},
      {"2", "2 - Sociedade Seguradora, de Capitalização ou Entidade Aberta de Previdência Complementar (Com Fins Lucrativos)"},
      {"3", "3 - Corretora Autônoma de Seguro"}, {"4", "4 - Cooperativa de Crédito"},
      {"5", "5 - Entidade Fechada de Previdência Complementar"}, {"6", "6 - Sociedade Cooperativa"},
      {"7", "7 - PJ em Geral"}, {"8", "8 - Sociedade Cooperativa de Produção Agrícola"}}},
    {{"PADCTFPJBALANCOSUSP", "PADCTFPJSPC", "PADCTFPJ8972", "PADCTFPJ10931", "PADCTFPJOBRIGATORIO"}, nullptr,
     naoSim01},
};

// Returns the entry whose column list holds the name, ignoring case, or nullptr for a column
// without codes. Callers use that null to leave the field with its ordinary handling.
const CampoCodificado* Codificado(const QString& coluna)
{
    for (const CampoCodificado& c : camposCodificados)
        for (const char* n : c.colunas)
            if (coluna.compare(n, Qt::CaseInsensitive) == 0)
                return &c;
    return nullptr;
}

// Turns the stored code into its text. In PAFOLHATIPO a 2 shows "CEI", while the 0 that
// quEmpProcNewRecord puts there is not in the list and shows nothing.
QString TextoCodificado(const CampoCodificado& c, const db::Field& campo)
{
    const QString codigo = campo.AsString().trimmed();
    // The domain lookup takes the place of the local list here, so opcoes is not consulted for the
    // text of these columns.
    if (c.dominio)
        return RetornaSituacaoEquivalente(codigo, c.dominio);
    for (const Opcao& o : c.opcoes)
        if (codigo == o.codigo)
            return QString::fromUtf8(o.texto);
    return {};
}

// The reverse of TextoCodificado: finds the typed text in the list and stores its code. Outer
// blanks are dropped but case counts, so " Presumido " stores 2 in PALIVROEPP, while "presumido",
// the bare code "2" or an emptied text leaves the old value.
void GravaCodificado(const CampoCodificado& c, db::Field& campo, const QString& texto)
{
    for (const Opcao& o : c.opcoes)
        if (texto.trimmed() == QString::fromUtf8(o.texto)) {
            campo.SetAsString(o.codigo);
            return;
        }
}

// Integer columns that quEmpProcNewRecord starts at zero. Some of them are coded columns with no
// code 0, such as PALIVROEPP, and these show an empty text until a choice is made.
const char* const numerosLivrosPaginas[] = {
    "PALIVROREC", "PALIVROPAG", "PALIVROIPI", "PALIVROICMS", "PALIVROENT", "PALIVROSAI", "PALIVROISSQN",
    "PALIVROINV", "PALIVROBAL", "PALIVRODRE", "PALIVROCXA", "PALIVROEPP", "PAPAGINABAL", "PAPAGINAINV",
    "PAPAGINAENT", "PAPAGINASAI", "PAPAGINAISSQN", "PAPAGINADRE", "PAPAGINAREC", "PAPAGINAPAG", "PAPAGINAIPI",
    "PAPAGINAICMS", "PAPAGINAEPP", "PAPAGINACXA",
    "PAFOLHATIPO", "PAFOLHACATEGORIA", "PAFOLHAFGTSCONTA", "PAFOLHACODREC", "PAFOLHACENTRALIZADO",
    "PAFOLHAAGENCIAFGTS", "PAFOLHACODSAT", "PAFOLHACODGPS", "PAFOLHACODFPAS", "PAFOLHACODCNAE", "PAFOLHASEQRE"};

// The name under which the key check looks for the row and the audit rows are filed.
const QString tabelaEmpProc = "AUGC01PA";

} // namespace

// Gives the choices in list order, worded exactly as GravaCodificado compares them, so a chosen
// text can be written straight back. PALIVROEPP gives Simples, Presumido, Real and Imune. A
// position in the list is not the stored code: Simples is at 0 and its code is 1.
QStringList TextosEmpProc(const QString& coluna)
{
    QStringList textos;
    if (const CampoCodificado* c = Codificado(coluna))
        for (const Opcao& o : c->opcoes)
            textos << QString::fromUtf8(o.texto);
    return textos;
}

// ---------------------------------------------------------------- the station file

QString ArquivoEmpresaProcessadaAtiva() { return ArquivoPrograma("EmpProcA.ini"); }

// The code must stay on the second line, because EmpresaProcessadaAtivaEstacao reads it by
// position and ignores the heading. The text is written as given; one that is not a number is only
// turned down when it is read back.
bool GravaEmpresaProcessadaAtiva(const QString& codigo)
{
    return GravarLinhasArquivo(ArquivoEmpresaProcessadaAtiva(),
                               {QStringLiteral("[Empresa_Processada_Ativa_Estação_Local]"), codigo});
}

std::optional<int> EmpresaProcessadaAtivaEstacao()
{
    const QString arquivo = ArquivoEmpresaProcessadaAtiva();
    // A station without the file is a normal case: it ends here with no value and the caller keeps
    // its own statement.
    if (!QFileInfo::exists(arquivo))
        return std::nullopt;
    // only a number reaches the statement: anything else in the file leaves the table's choice
    bool ok = false;
    // value(1) gives an empty text when there is no second line, and toInt then reports failure,
    // so a short file needs no check of its own. " 7 " gives 7, while "7a" gives no value.
    const int codigo = LerLinhasArquivo(arquivo).value(1).trimmed().toInt(&ok);
    return ok ? std::optional<int>(codigo) : std::nullopt;
}

// ---------------------------------------------------------------- the dataset's rules

void TdmAdmin::PreparaEmpProc(TdmGlobal& dm)
{
    // The three lists grow together in one pass over the columns, so each name in the insert lines
    // up with its parameter.
    QStringList colunas, valores, atribuicoes;
    for (const CampoEmpProc& c : CamposEmpProc()) {
        colunas << c.nome;
        valores << QString(":") + c.nome;
        // Both places take the same name, as in "PANIVEL = :PANIVEL".
        atribuicoes << QString("%1 = :%1").arg(c.nome);
    }
    usEmpProc.InsertSQL = {"insert into AUGC01PA (" + colunas.join(", ") + ")", "values (" + valores.join(", ") + ")"};
    // The key is among the columns set, so the row is found by its value from before the edit:
    // changing code 3 to 5 sets PACODIGO to 5 where it is 3. The refresh uses the current value
    // instead and so finds the row under its new code.
    usEmpProc.ModifySQL = {"update AUGC01PA set " + atribuicoes.join(", "), "where PACODIGO = :OLD_PACODIGO"};
    usEmpProc.DeleteSQL = {"delete from AUGC01PA where PACODIGO = :OLD_PACODIGO"};
    usEmpProc.RefreshSQL = {"select * from AUGC01PA where PACODIGO = :PACODIGO"};
    db::Query& q = dm.quEmpProc;
    // The query belongs to the data module but from here on points at a member of this part, and
    // its handlers capture this. They must be detached before the part is destroyed.
    q.UpdateObject = &usEmpProc;
    q.BeforeOpen = [this](db::DataSet& ds) { quEmpProcBeforeOpen(ds); };
    q.AfterOpen = [this](db::DataSet& ds) { quEmpProcAfterOpen(ds); };
    q.OnNewRecord = [this](db::DataSet& ds) { quEmpProcNewRecord(ds); };
    q.BeforePost = [this](db::DataSet& ds) { quEmpProcBeforePost(ds); };
    q.AfterPost = [this](db::DataSet& ds) { quEmpProcAfterPost(ds); };
    q.BeforeDelete = [this](db::DataSet& ds) { quEmpProcBeforeDelete(ds); };
    q.AfterDelete = [this](db::DataSet& ds) { quEmpProcAfterDelete(ds); };
}

// Sets up the fields in three layers, each able to replace the one before: the check by column
// type, the format, then the coded texts. The order matters. PAFOLHATIPO is an integer column and
// first gets the number check; the coded handler then replaces it, so that "CNPJ" can be typed and
// stored as 1.
void TdmAdmin::ConfiguraCamposEmpProc(db::DataSet& ds)
{
    for (const CampoEmpProc& c : CamposEmpProc()) {
        // A statement that selects fewer columns is accepted: those it does not bring are skipped.
        db::Field* f = ds.FindField(c.nome);
        if (!f)
            continue;
        f->DisplayLabel = QString::fromUtf8(c.rotulo);
        const QString tipo = c.tipo;
        // Dates, integers and reals each hand the typed text to the data module's check for that
        // type, which also receives the field. Text columns keep the field's own handling.
        if (tipo == DT) {
            f->EditMask = "!99/99/99;1;_";
            f->OnSetText = [this](db::Field& campo, const QString& texto) { dm_.ValidaData(campo, texto); };
        } else if (tipo.startsWith(IN) || tipo.startsWith(SI)) {
            f->OnSetText = [this](db::Field& campo, const QString& texto) { dm_.ValidaNumeroInteiro(campo, texto); };
        } else if (tipo == FL) {
            f->OnSetText = [this](db::Field& campo, const QString& texto) { dm_.ValidaNumeroReal(campo, texto); };
        }
        // Mostly appearance: these cases set masks and display formats and leave the type's check
        // in place. The CNPJ case also installs a handler for typed text.
        switch (c.formato) {
        // Pads the code with zeros to three digits both on display and in editing, so 7 appears as
        // 007.
        case Formato::Codigo3: f->DisplayFormat = f->EditFormat = "000"; break;
        case Formato::Telefone: f->EditMask = "(99)9999-9999;1;_"; break;
        case Formato::Cep: f->EditMask = "99999-999;1;_"; break;
        case Formato::Cnpj:
            f->EditMask = "99.999.999/9999-99";
            // a typed company tax number is kept only when valid (VerCgc shows its own refusal)
            f->OnSetText = [this](db::Field& campo, const QString& texto) {
                if (dm_.VerCgc(texto))
                    campo.SetAsString(texto);
            };
            break;
        case Formato::Numero: f->DisplayFormat = "0"; break;
        case Formato::Moeda: f->DisplayFormat = "###,###,##0.00"; break;
        case Formato::Percentual: f->DisplayFormat = "0.00"; break;
        case Formato::Nenhum: break;
        }
        // Comes last so that its handlers win over those set above. They capture the pointer to
        // the table entry, not a copy, and the unnamed flag is ignored, so the same text serves
        // for display and for editing.
        if (const CampoCodificado* cod = Codificado(c.nome)) {
            f->OnGetText = [cod](db::Field& campo, QString& texto, bool) { texto = TextoCodificado(*cod, campo); };
            f->OnSetText = [cod](db::Field& campo, const QString& texto) { GravaCodificado(*cod, campo, texto); };
        }
    }
}

// Decides which row the dataset opens on. With the rule on and the mode S or P, a code in the
// station file replaces the statement the caller had set; in any other mode, or without a usable
// code, the caller's statement runs unchanged.
void TdmAdmin::quEmpProcBeforeOpen(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quEmpProcBeforeOpen]");
    // The cast holds because PreparaEmpProc attaches this handler to quEmpProc, which is a
    // db::Query. Attaching it to another kind of dataset would break it.
    auto& q = static_cast<db::Query&>(ds);
    const QString modo = dm_.ParamEmpresa("UGEMPATIVALOCAL");
    if (bRegraAberturaEmpProc && (modo == "S" || modo == "P")) {
        // A failure while the station file is read or applied is traced and goes no further, so it
        // does not by itself stop the company record from opening.
        try {
            if (const auto codigo = EmpresaProcessadaAtivaEstacao()) {
                // The whole statement is replaced, including any condition or parameter of the
                // caller. Code that needs its own statement must turn bRegraAberturaEmpProc off
                // around the opening.
                q.SetSQLText("select * from AUGC01PA where PACODIGO = :PACODIGO");
                q.ParamByName("PACODIGO").SetAsInteger(*codigo);
            }
        } catch (const std::exception& e) {
            t(QStringLiteral("Arquivo EmpProcA.ini ignorado: ") + db::ExceptionMessage(e));
        }
    }
    // Logged after the choice above, so the log shows the statement that is about to run and not
    // the one the caller set.
    Log("[" + q.Name + "Open]", GetSQLtextComParametros(q, true));
}

void TdmAdmin::quEmpProcAfterOpen(db::DataSet& ds)
{
    // Done at each opening because the statement, and with it the set of fields, may differ from
    // one opening to the next.
    ConfiguraCamposEmpProc(ds);
    Log("[" + ds.Name + "Open]", "***FIM");
}

void TdmAdmin::quEmpProcNewRecord(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quEmpProcNewRecord]");
    // The general zeroing comes first, so the specific defaults below are written over it and not
    // lost to it.
    TdmGlobal::ZerarFloatField(ds);
    ds.FieldByName("PAJUNTAUF").SetAsString("RS");
    ds.FieldByName("PAJUNTADATA").SetAsDate(QDate::currentDate());
    ds.FieldByName("PADATAPROCESSO").SetAsDate(QDate::currentDate());
    // Values are set directly as integers and do not go through the handlers for typed text. For
    // the coded columns this matters, as GravaCodificado would find no text "0" and leave them
    // unset.
    for (const char* c : numerosLivrosPaginas)
        if (db::Field* f = ds.FindField(c))
            f->SetAsInteger(0);
    ds.FieldByName("PACONTAMASCARA").SetAsString("##,##,##,#");
}

void TdmAdmin::quEmpProcBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quEmpProcBeforePost]");
    // Only a new row is checked for a code already in use. On an edit the row is itself in the
    // table, so the same search would meet its own key.
    if (ds.State() == db::DataSetState::dsInsert)
        dm_.VerificaChavePrimaria("PACODIGO", tabelaEmpProc, ds.FieldByName("PACODIGO").AsString());
}

void TdmAdmin::quEmpProcAfterPost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quEmpProcAfterPost]");
    // Written after the post, so a post that was refused leaves no audit row. The code and name
    // come from the row just stored, which is still the current one.
    dm_.GravaLog(IbUserName, "Alterou Empresa Processada " + ds.FieldByName("PACODIGO").AsString(),
                 QStringLiteral("Razão:") + ds.FieldByName("PAEMPRAZAO").AsString(), tabelaEmpProc,
                 QDate::currentDate(), QTime::currentTime());
}

void TdmAdmin::quEmpProcBeforeDelete(db::DataSet& ds)
{
    // The text has to be taken now, because after the deletion the dataset no longer stands on
    // this row. Code 3 named "Alfa" becomes "3/Alfa". Each deletion overwrites the text, so one
    // left by a deletion that did not finish is not used for another row.
    sEmpProcExcluida = ds.FieldByName("PACODIGO").AsString() + "/" + ds.FieldByName("PAEMPRAZAO").AsString();
}

void TdmAdmin::quEmpProcAfterDelete(db::DataSet&)
{
    TraceScope t("[TdmGlobal.quEmpProcAfterDelete]");
    // Uses the text kept by quEmpProcBeforeDelete and then empties it, so the audit row names the
    // deleted company and not the one now current.
    dm_.GravaLog(IbUserName, "Deletou Empresa Processada", sEmpProcExcluida, tabelaEmpProc, QDate::currentDate(),
                 QTime::currentTime());
    sEmpProcExcluida.clear();
}

void CarregaEmpresaProcessada(const QString& codigo)
{
    TraceScope t("[CarregaEmpresaProcessada]");
    // Without a data module there is no dataset to reopen, and the call ends without an error.
    if (!dmGlobal)
        return;
    db::Query& q = dmGlobal->quEmpProc;
    // The dataset is closed before its statement and parameter change. The row that was open is
    // gone from here on, even if the new code finds none.
    q.Close();
    q.SetSQLText("select * from AUGC01PA where PACODIGO = :PACODIGO");
    bool ok = false;
    // Blanks around the code are dropped, so " 12 " opens company 12. A text such as "12A" fails
    // the conversion and takes the null branch: in SQL a comparison with null is never true, so
    // the statement as set here returns no row.
    const int numero = codigo.trimmed().toInt(&ok);
    if (ok)
        q.ParamByName("PACODIGO").SetAsInteger(numero);
    else
        q.ParamByName("PACODIGO").Clear();   // no row: a code that is not a number names none
    // Opening also runs quEmpProcBeforeOpen, which can still replace this statement, and
    // quEmpProcAfterOpen, which sets the labels, masks and checks again.
    q.Open();
}
