/*
 * Runs the numbered database updates a user picks from a list, and holds the small frames the
 * update steps share for running commands, catching errors and adding columns. A line number goes
 * through ExecutarLinhaDaJanela, which notes the identity of the tables, has
 * ExecutarLinhaAtualizacao find the routine in the list and run it, and then brings the schema
 * level with a new database. AtualizarTudoDaJanela skips the list and makes the forced run
 * directly. All of them work on one Esquema, whose context carries the connection, the transaction
 * and the notice callbacks, and whose catalogue is discarded after changes so that later checks do
 * not rest on earlier answers.
 */
#include "Quadros.h"
#include "Atualizacao.h"
#include "Alinhamento.h"
#include "platform/db/Query.h"
#include <map>
#include "platform/db/Errors.h"
#include <algorithm>
#include <exception>
#include <utility>
#include <functional>
#include <vector>
#include <QString>
#include <QStringList>

namespace schema {

// Runs the commands in order and stops at the first that throws: with three commands and a failure
// in the second, the third is not run, erro is shown and the result is false. An empty list counts
// as success and still shows sucesso and reconnects.
bool QuadroReinicio(Esquema& e, const QStringList& comandos, const QString& sucesso, const QString& erro)
{
    try {
        for (const QString& c : comandos)
            e.Executar(c);
    } catch (const db::EAbort&) {
        // An abort goes on to the caller untouched. This handler has to stand before the general
        // one, or an abort derived from std::exception would end as an error notice and a false
        // result.
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("QuadroReinicio", &ex);
        e.MostraErro(erro);
        return false;
    }
    e.MostraAviso(sucesso);
    // Reconectar may be unset, in which case the present connection is kept.
    if (e.Ctx().Reconectar)
        e.Ctx().Reconectar();
    // Discarded after the reconnection, so that whatever is looked up next is read through the new
    // connection.
    e.DescartarCatalogo();
    return true;
}

// Confines a failure to one object: a caller making several can go on to the next after a false
// result, while an abort still ends the whole routine.
bool QuadroPorObjeto(Esquema& e, const QString& aviso, const std::function<void()>& objeto)
{
    try {
        objeto();
        return true;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("QuadroPorObjeto", &ex);
        // With an empty aviso the user sees nothing and the false result is the only sign for the
        // caller. Otherwise aviso is a prefix, and the text TratarExcecao gives for the exception
        // follows it directly, so any separator must be part of aviso.
        if (!aviso.isEmpty())
            e.MostraAviso(aviso + e.TratarExcecao(ex));
        return false;
    }
}

// One sentinel column answers for the whole group. When it exists and force is false, the other
// columns are not looked at, so a column added to the list later reaches a database that already
// has the sentinel only through a forced run.
void QuadroColunas(Esquema& e, bool force, const QString& tabelaSentinela, const QString& campoSentinela,
                   const std::vector<ColunaPasso>& colunas)
{
    // With force set, the sentinel is not even queried.
    if (!force && e.VerificaExistenciaTabelaCampo(tabelaSentinela, campoSentinela))
        return;
    // Columns are requested one at a time in list order; CriarColunasPorTabela is the counterpart
    // that groups them by table.
    for (const auto& c : colunas)
        e.CriarCampoTabela(c.tabela, c.definicao, c.descricao);
}

// The row's position is its line number: ExecutarLinhaAtualizacao indexes the list directly and
// does not search by the first field. New rows therefore go at the end. A row put in the middle
// would shift the ones after it away from their own numbers and from the literals 52, 60 and 86
// tested there.
const std::vector<LinhaAtualizacao>& ListaAtualizacoes()
{
    // Built once, on the first call, and shared by reference afterwards. The third field is the
    // key under which RegistroPassos finds the step, so it must match the registered name whatever
    // date the label shows. Several lines may share a routine: 84, 90 and 92 all run
    // AtualizaTriggerRateio, and 43, 54, 56 and 59 all run Atualizacao22012004.
    static const std::vector<LinhaAtualizacao> lista = {
        {0, "0) 6 de Novembro de 2002  - Criar 3 campos em ArqChe", "Atualizacao06112002"},
        {1, "1) 16 de Dezembro de 2002 - Criar tabela Augc16re (Arquivo de Retorno Bancário)", "Atualizacao16122002"},
        {2, "2) 26 de Dezembro de 2002 - Criar campos de Margem Mínima  (augc01/ea)", "Atualizacao26122002"},
        {3, "3) 27 de Dezembro de 2002 - Criar Tabela de Preço Médio (acec11bc)", "Atualizacao27122002"},
        {4, "4) 05 de Janeiro de 2003  - Criar Store Procedure \"UltimoBalanco\"", "Atualizacao05012003"},
        {5, "5) 07 de Janeiro de 2003  - Criar campos Itens por NF e Tipo Val.Unit. (augc01/ea) ", "Atualizacao07012003"},
        {6, "6) 14 de Janeiro de 2003  - Criar campos BloqDiasAtraso e Compl (augc01/ea)", "Atualizacao14012003"},
        {7, "7) 26 de Janeiro de 2003  - Criar Índices e STP referentes a Posição de Estoque", "Atualizacao26012003"},
        {8, "8) 06 de Fevereiro de 2003- Criar Tabela de Aniversariantes (Augc3701) + Gen", "Atualizacao06022003"},
        {9, "9) 19 de Fevereiro de 2003- Criar STP SPSubtraiEstoque", "Atualizacao19022003"},
        {10, "10) 25 de Fevereiro de 2003- Criar tabela Augc19CC (Cadastro de Centros de Custo)", "Atualizacao25022003"},
        {11, "11) 7 de Março de 2003     - Exclusão de Tabelas e Criação da Produção", "Atualizacao07022003"},
        {12, "12) 20 de Março de 2003    - Adição de \"FreteValor\" e \"FreteTipo\" (Augc1601)", "Atualizacao20032003"},
        {13, "13) 16 de Abril de 2003    - Alteração do Campo Cod_msg do Alfm2001 (varchar(3))", "Atualizacao16042003"},
        {14, "14) 24 de Abril de 2003    - Criar tabelas da Contabilidade e Empresas Processadas", "Atualizacao24042003"},
        {15, "15) 25 de Abril de 2003    - Criar tabelas de Devolução (adec01de e adec01deit)", "Atualizacao25042003"},
        {16, "16) 21 de Maio de 2003     - Criação de Tabelas da Contabilidade Multiempresa", "Atualizacao21052003"},
        {17, "17) 22 de Maio de 2003     - Adição de Campos Auxiliares no Avec85it", "Atualizacao22052003"},
        {18, "18) 23 de Maio de 2003     - Adicionar Campo deitQuantidadeVendida (Adec01deit)", "Atualizacao23052003"},
        {19, "19) 30 de Maio de2003      - Criação da tabela de Carta de Correção (Augc39ci)", "Atualizacao30052003"},
        {20, "20) 6 de Junho de 2003     - Criar tabela de Faixas da EPP (Alfc29EF)", "Atualizacao06062003"},
        {21, "21) 9 de Junho de 2003     - Criar Tabela de Guia da EPP ( Alfc26EG)", "Atualizacao09062003"},
        {22, "22) 13 de Junho de 2003    - Criar tabela de descricao do produto (Acec11DA)", "Atualizacao13062003"},
        {23, "23) 14 de Junho de 2003    - Criar tabela de Cadastro de Licitações(Aclc01LI)", "Atualizacao14062003"},
        {24, "24) 07 de Julho de 2003    - Criar tabela da lixeira de Pedido de Vendas", "Atualizacao07072003"},
        {25, "25) 08 de Julho de 2003    - Reformular Augc01pa (Emp.Proc.)", "Atualizacao08072003"},
        {26, "26) 15 de Julho de 2003    - Adicionar Campos Augc01pa (Emp.Proc.)", "Atualizacao15072003"},
        {27, "27) 23 de Julho de 2003    - Criar Tabela de Impostos (Alfc30IM)", "Atualizacao23072003"},
        {28, "28) 01 de Agosto de 2003   - Criar Observação Adicional (Avec85VO)", "Atualizacao01072003"},
        {29, "29) 02 de Agosto de 2003   - Criar Tabelas de Assistência Técnica", "Atualizacao02082003"},
        {30, "30) 07 de Agosto de 2003   - Criar campos adicionais de referência no avec e adev", "Atualizacao07082003"},
        {31, "31) 12 de Agosto de 2003   - Criar Observação adicional da OC (Acoc85co)", "Atualizacao12082003"},
        {32, "32) 02 de setembro de 2003 - Criar campo fPlaca (Augc0501)", "Atualizacao02092003"},
        {33, "33) 03 de setembro de 2003 - Criar tabelas de Transporte", "Atualizacao03092003"},
        {34, "34) 04 de setembro de 2003 - Criar campos de Transporte no Fluxo (KM e Litros)", "Atualizacao04092003"},
        {35, "35) 08 de setembro de 2003 - Campo Conta Contábil (Int) no Livro Fiscal", "Atualizacao08092003"},
        {36, "36) 09 de setembro de 2003 - Campo deitReferenciaDocumento (Adec01deit)", "Atualizacao09092003"},
        {37, "37) 02 de outubro de 2003   - Cria Data de Alteração em Clientes e Forn.", "Atualizacao02102003"},
        {38, "38) 08 de outubro de 2003 - Criar Tabela de Configuração de Impressão ", "Atualizacao08102003"},
        {39, "39) 09 de outubro de 2003 - 1º Pacote de Atualizações da Assistência Técnica ", "Atualizacao09102003"},
        {40, "40) 10 de outubro de 2003 - Pacote de Atualização do Sistema de Produção", "Atualizacao10102003"},
        {41, "41) 21 de Outubro de 2003 - Campos de INSS e IR na Ordem de Compra", "Atualizacao21102003"},
        {42, "42) 22 de Outubro de 2003 - Criação campos de CNAB no Banco", "Atualizacao22102003"},
        {43, "43) 24 de Outubro de 2003 - 2º Pacote de Atualizações da Assistência Técnica", "Atualizacao22012004"},
        {44, "44) 30 de Outubro de 2003 - Criar campos de ISSQN no Acem1401", "Atualizacao30102003"},
        {45, "45) 31 de Outubro de 2003 - Criar campos na Assistência,Transporte e Contatos", "Atualizacao31102003"},
        {46, "46) 13 de Novembro de 2003 - Criar parâmetro da empresa (Tempo, Casas, Aux)", "Atualizacao13112003"},
        {47, "47) 17 de Novembro de 2003 - Criar Tabela de Recibos (Augc40rb) e Http do Fornecedor", "Atualizacao17112003"},
        {48, "48) 19 de Novembro de 2003 - 3º Pacote de Atualiz. da Assistência e Campo Data no Transp.", "Atualizacao19112003"},
        {49, "49) 21 de Novembro de 2003 - Criar Campos de Local no Centro de Custo ", "Atualizacao21112003"},
        {50, "50) 25 de Novembro de 2003 - Criar Campos de Entrega Parcial dos Itens do PV (Avec85it)", "Atualizacao25112003"},
        {51, "51) 26 de Novembro de 2003 - Incluir Configuração de Arquivo de Movimentação ", "Atualizacao26112003"},
        {52, "52) 01 de Dezembro de 2003 - Novos Campos Produto e Tabela de Fotografias", "Atualizacao01122003"},
        {53, "53) 04 de Dezembro de 2003 - Criar Campos da Remessa na Tabela do Conhecimento", "Atualizacao04122003"},
        {54, "54) 05 de Dezembro de 2003 - Criar Campos nas Tab. Defeito/Técnico/OS/Itens OS da Assit.Téc.", "Atualizacao22012004"},
        {55, "55) 16 de Dezembro de 2003 - Alterar tamanho do campo Espécie do Livro Fiscal", "Atualizacao16122003"},
        {56, "56) 19 de Dezembro de 2003 - Criar Tabela na Assist. de Eqtos. dos Técnicos (AATC06ATIT)", "Atualizacao22012004"},
        {57, "57) 30 de Dezembro de 2003 - Criar STP de pesquisa de quantidade por local", "Atualizacao30122003"},
        {58, "58) 02 de Dezembro de 2003 - Setar banco de dados com sql dialect 1  ", "Atualizacao02012004"},
        {59, "59) 22 de Janeiro de 2004 - 4º Pacote de Atualização da Assistência ", "Atualizacao22012004"},
        {60, "60) 01 de Março de 2004 - Pedido de Venda Personalização", "Atualizacao01032004"},
        {61, "61) 03 de Março de 2004 - Criar Tabela da Agenda de SMS", "Atualizacao03032004"},
        {62, "62) 26 de Março de 2004 - Criar Tabela de Requisição de Informação sobre Produto", "Atualizacao26032004"},
        {63, "63) 31 de Março de 2004 - Criar tabela de permissão de itens do menu", "Atualizacao31032004"},
        {64, "64) 07 de Junho de 2004 - Criar Comprovante de Ordem de Compra Personalizado", "Atualizacao07062004"},
        {65, "65) 27 de Outubro de 2004 - Criar Triggers", "VerificarTriggerModificacao"},
        {66, "66) 09 de Dezembro de 2004 - Criar Configurações para Importação de Pedido via Texto", "Atualizacao09122004"},
        {67, "67) 10 de Dezembro de 2004 - Criar Índices de Performance", "Atualizacao10122004"},
        {68, "68) 14 de Março de 2005 - Criar STP de Baixa de Produto Referente Automático", "CriarSTPBaixaItemReferente"},
        {69, "69) 23 de Março de 2005 - Criar Configuração Personalizada de Ordem de Serviço", "Atualizacao23032005"},
        {70, "70) 24 de Março de 2005 - Dar Permissão Para Stored Procedures", "Atualizacao24032005"},
        {71, "71) 14 de Maio de 2005 - Criar Configuração da 2º Via da Ordem de Serviço", "Atualizacao14052005"},
        {72, "72) 12 de Setembro de 2005 - Criar Tabelas de Atualização da Produção (Avançado)", "CriarUpdateProducao12092005"},
        {73, "73) 12 de Setembro de 2005 - Criar a Banda dos Veiculos na Impressão Personal da O.S. (2 Abas)", "Atualizacao12092005"},
        {74, "74) 13 de Setembro de 2005 - Criar Outros Campos na Impressão Personal da O.S. (2 Abas)", "Atualizacao13092005"},
        {75, "75) 03 de Outubro de 2005 - Criar STP Para Salvar Posição de Estoque Por Local", "CriarSTPSalvaEstoqueLocal"},
        {76, "76) 11 de Novembro de 2005 - Tabela de Numeração de Documentos", "CriarTabelaNumeracaoDocumento"},
        {77, "77) 28 de Novembro de 2005 - Tabela de Solicitação de Peças (Assistência Técnica)", "CriarTabelaSolicitacaoPecas"},
        {78, "78) 02 de Março de 2006 - STP que soma locais do Acec11po e atualiza Estoque no Acec1101", "CriarSTPAtualizaEstoquePeloLocal"},
        {79, "79) 03 de Março de 2006 - STP para salvar usuário de inserção no acem14it", "CriarTriggerSalvaUsuarioAcem14it"},
        {80, "80) 16 de Agosto de 2006 - Atualizações Anteriores à 2006", "Atualizacao16082006"},
        {81, "81) 01 de Dezembro de 2006 - Tabelas do Sistema de Folha de Pagamento", "CriarTabelaFuncionario"},
        {82, "82) 11 de Abril de 2007 - Atualização da Relação de Pedido de Pendência", "AtualizacaoCampoVECODIGOPENDENCIA"},
        {83, "83) 12 de Abril de 2007 - Criar Tabela Virtual de Ordem de Serviço Completa", "CriarTabelaVirtualOrdemServico"},
        {84, "84) 12 de Fevereiro de 2009 - Trigger de Rateio de Desconto Geral", "AtualizaTriggerRateio"},
        {85, "85) 17 de Fevereiro de 2009 - Trigger de Calculo de ISSQN com Rateio de Desconto Geral", "CriarTriggerRateioDescontoGeralISSQN"},
        {86, "86) 03 de Setembro de 2009 - Criar SYSTEMUSER (Apenas para administrador do sistema)", "CriarUsuarioSystemUser"},
        {87, "87) 05 de Janeiro de 2010 - Criar tabela de Itens de Verificação RH", "CriarTabelaItensVerificacaoRH"},
        {88, "88) 03 de Fevereiro de 2010 - Trigger automaticação campo NCM conforme Classificação Fiscal (NF-e)",
         "Atualizacao03022010"},
        {89, "89) 11 de Agosto de 2010 - Carga na nova data de saída do Acem1401", "CargaNovaDataSaidaAcem1401"},
        {90, "90) 23 de Novembro de 2010 - Trigger de Rateio de Frete no Item", "AtualizaTriggerRateio"},
        {91, "91) 05 de Janeiro de 2011 - Controle de importação de Itens do Avec85it", "CriarTabelaAVEC85ITRA"},
        {92, "92) 28 de Março de 2011 - Trigger de Rateio de Despesas/Seguro no Item", "AtualizaTriggerRateio"},
        {93, "93) 12 de Maio de 2011 - Trigger para cálculo do crédito gerado pelo desconto para o vendedor (* Verificar Parametro)", "CriarTriggerCalculoCreditoDesconto"},
        {94, "94) 19 de Julho de 2012 - Criar Trigger de Integração com E-Commerce", "CriarCamposIntegracaoEcommerce"},
        {95, "95) 27 de Julho de 2012 - Atualizar máscaras de telefone para 9 Dígitos", "AtualizarMascaraTelefone9Digitos"},
        {96, "96) 19 de Outubro de 2012 - Aumentar tamanho do Número do Pedido", "AumentarTamanhoCampoAvec8501"},
        {97, "97) 01 de Junho de 2013 - Atualizar cadastro de Classificação Fiscal com NCM dos Produtos", "AtualizaClassificacaoFiscalcomNCMdoProduto"},
        {98, "98) 06 de Agosto de 2013 - Criar Stored Procedure para Cálculo do CMV", "CriarStoredProcedureCMV"},
        {99, "99) 19 de fevereiro de 2014 - Zerar Versão base de dados", "ZerarVersaoBase"},
        {100, "100) 26 de Janeiro de 2015 - Atualizar campo de Data do Documento da Tabela de Lotes/NS conforme NF (AUGC50NS.MEDATA)", "AtualizacaoDataDocumentoAugc50ns"},
        {101, "101) 04 de Maio de 2015 - Atualizar campo de Disponibilidade da Tabela de Lotes/Ns (AUGC50NS.NSSTATUS)", "AtualizacaoDisponibilidadeLote"},
        {102, "102) 01 de Outubro de 2015 - Ajusta MEDATASAIDA de acordo com DATA_SAIDA na ACEM1401", "AjustaMEDATASAIDA"},
        {103, "103) 01 de Abril de 2016 - Ajusta CLDATANASCIMENTO de acordo com DATA_NASCIMENTO na AUGC0301", "AjustaCLDATANASCIMENTO"},
        {104, "104) 06 de Junho de 2017 - Aumentar tamanho do código da tabela de vencimento", "AumentarTamanhoCampoTabVenc"},
        {105, "105) Atualização Stored Procedure e Trigger do Controle de Estoque por Local",
         "InserirSTPAtualizaEstoquePeloLocal"},
    };
    return lista;
}

namespace {

// Each table's identity: a table an old step dropped and made again has a new one.
std::map<QString, int> IdentidadeTabelas(Esquema& e)
{
    std::map<QString, int> r;
    // A failed read does not stop the update: the map goes back with whatever was gathered before
    // the error, possibly nothing.
    try {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        // System tables and views are left out, and a null system flag counts as a user table. The
        // trim matters because the names are stored padded with blanks, and the map is searched by
        // exact name.
        q.SetSQLText("select trim(rdb$relation_name), rdb$relation_id from rdb$relations"
                     " where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null");
        q.Open();
        for (; !q.Eof(); q.Next())
            r[q.Fields(0).AsString()] = q.Fields(1).AsInteger();
        q.Close();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("ExecutarLinhaAtualizacao", &ex);
    }
    return r;
}

// An old line leaves no table older than a new database's: a table it dropped or made again gets back, through the
// forced run, the objects the steps make (its columns, triggers, indexes), and every table the columns, keys and
// rights of a new database.
void DepoisDaLinha(Esquema& e, const std::map<QString, int>& antes)
{
    // The commit comes before the identities are read again, because the database completes schema
    // changes at commit. Retaining keeps the transaction usable for the work below.
    e.CommitRetaining();
    // The line may have dropped or made tables, so existence checks from here on must not use what
    // was known before it ran.
    e.DescartarCatalogo();
    const std::map<QString, int> depois = IdentidadeTabelas(e);
    // Compares only the tables that existed before the line. One with identity 140 before and 151
    // after was made again, and one missing from depois was dropped; either sets refeita. A table
    // that is merely new does not.
    const bool refeita = std::any_of(antes.begin(), antes.end(), [&](const auto& t) {
        const auto it = depois.find(t.first);
        return it == depois.end() || it->second != t.second;
    });
    if (refeita) {
        // the rights first: the forced run gives the system account the rights of a table PUBLIC has none on
        AlinharAoNovoBanco(e, Alcance::Direitos);
        // its own notices would follow the line's (the last of them the 2018 step's "done"): only the line speaks
        auto aviso = std::exchange(e.Ctx().MostraAviso, nullptr);
        // The callback has to be put back on both ways out, since the context outlives this call.
        // Without the catch, an exception in the forced run would leave the later lines without
        // notices.
        try {
            Atualizacao01122003(e, true);
        } catch (...) {
            e.Ctx().MostraAviso = aviso;
            throw;
        }
        e.Ctx().MostraAviso = aviso;
    }
    // Runs whether or not a table was made again, and comes last so that it also covers what the
    // forced run has just created. An exception in that run skips it.
    AlinharAoNovoBanco(e, Alcance::Tudo);
}

} // namespace

bool ExecutarLinhaAtualizacao(Esquema& e, int linha)
{
    const auto& lista = ListaAtualizacoes();
    // This must come first, as the index below is unchecked and the cast to size_t would turn a
    // negative number into a huge one. With 106 rows, 0 to 105 pass, while -1 and 106 are refused.
    if (linha < 0 || linha >= int(lista.size()))
        return false;
    if (linha < 60 && e.MostraPergunta(PERGUNTA_ATUALIZACAO_ANTIGA, {"Sim", "Não"}) != "Sim")
        return false;
    const QString rotina = lista[size_t(linha)].rotina;
    // This line bypasses the registry because it needs the forced run, and the common path at the
    // end passes false. It starts from a fresh connection and catalogue, and reports true whenever
    // the step returns without throwing.
    if (linha == 52) {
        if (e.Ctx().Reconectar)
            e.Ctx().Reconectar();
        e.DescartarCatalogo();
        Atualizacao01122003(e, true);
        return true;
    }
    // Creating the system user is kept for the master user; anyone else gets false, with no notice
    // shown from here.
    if (linha == 86 && !e.UsuarioMestre())
        return false;
    // the window always passes false to the steps that take a force flag
    return RegistroPassos::Instancia().ExecutarDatado(e, rotina, false);
}

// Wraps the plain execution with the repair of what an old line may undo. An exception from the
// line passes straight through, and then DepoisDaLinha is not reached.
bool ExecutarLinhaDaJanela(Esquema& e, int linha)
{
    // Has to be read before the line runs: afterwards the old identities of dropped or remade
    // tables are gone, and there would be nothing to compare with.
    const std::map<QString, int> antes = IdentidadeTabelas(e);
    const bool rodou = ExecutarLinhaAtualizacao(e, linha);
    if (rodou)
        DepoisDaLinha(e, antes);
    return rodou;
}

// Neither asks for confirmation nor compares identities, since the forced run and the full
// alignment are made in any case.
void AtualizarTudoDaJanela(Esquema& e)
{
    Atualizacao01122003(e, true);
    AlinharAoNovoBanco(e, Alcance::Tudo);
    // Reconnects last, once both stages have finished; an exception in either leaves the
    // connection as it was.
    if (e.Ctx().Reconectar)
        e.Ctx().Reconectar();
}

// Takes the half-open range from inicio up to but not including fim, so equal pointers do nothing.
// Columns are gathered first so that each table is looked up once and gets its columns in a single
// call.
void CriarColunasPorTabela(Esquema& e, const ColunaPasso* inicio, const ColunaPasso* fim)
{
    // A vector of pairs rather than a map keeps the tables in the order of their first appearance,
    // where a map would sort them by name. Rows for A, B, A become A with two columns, then B with
    // one.
    std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> porTabela;
    for (const ColunaPasso* c = inicio; c != fim; ++c) {
        // Names are compared exactly, so the same table written in two different cases would form
        // two groups.
        auto it = std::find_if(porTabela.begin(), porTabela.end(), [&](const auto& p) { return p.first == c->tabela; });
        // The iterator returned by insert is the one to use, because growth of the vector may
        // invalidate any taken earlier.
        if (it == porTabela.end())
            it = porTabela.insert(porTabela.end(), {QString(c->tabela), {}});
        // The descriptions hold accented text, hence the explicit decoding from UTF-8.
        it->second.emplace_back(QString(c->definicao), QString::fromUtf8(c->descricao));
    }
    // A table whose existence is not confirmed with Sim is passed over without a notice, and the
    // remaining tables still get their columns.
    for (const auto& [tabela, colunas] : porTabela)
        if (e.ExisteTabela(tabela) == Existencia::Sim)
            e.CriarCamposTabela(tabela, colunas);
}

} // namespace schema
